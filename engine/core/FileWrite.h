#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Writes a whole file and checks every write and the close: a full disk, a file-size limit or a
// device that takes nothing is a failure, and the partial file is removed rather than left
// looking like a finished one. The error names the file and says why.
bool WriteWholeFile(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error);

}  // namespace engine
