#pragma once

#include <filesystem>
#include <string>

namespace brawl {

// An output the command will write (a recording, a screenshot): a regular file that can be
// written, or a new name in a folder that can be. A pipe or a device would block or swallow the
// output for good. Empty when it will do; otherwise what is wrong, for one line.
std::string OutputFileProblem(const std::filesystem::path& i_Path);

}  // namespace brawl
