#pragma once

#include <filesystem>

namespace platform {

// The folder where the platform stand-ins keep what they write. The app sets it at start-up;
// until then it is "brawl-data" in the system's temporary folder, so tests that forget to set
// one never write into the working tree.
class DataFolder {
public:
    // Kept as an absolute path, so a later change of working directory does not move it.
    // An empty path goes back to the default.
    static void Set(const std::filesystem::path& folder);
    static std::filesystem::path Get();
    static std::filesystem::path Default();
};

}  // namespace platform
