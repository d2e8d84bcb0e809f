#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The one folder where everything the game keeps lives: the store, the log, the analytics files
// and whatever the file tools touch. The app chooses it and sets it at start-up; until then it is
// "brawl-data" in the system's temporary folder, so tests that forget to set one never write into
// the working tree.
class DataFolder {
public:
    // The given folder, else $XDG_DATA_HOME/brawl, else ~/.local/share/brawl, else the working
    // directory's "brawl-data". A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    static std::filesystem::path Choose(const std::optional<std::filesystem::path>& given);

    // Kept absolute with every link and ".." resolved as the system resolves them, once, so a
    // later change of working directory does not move it and no file of the run lands elsewhere.
    // An empty path goes back to the default.
    static void Set(const std::filesystem::path& folder);
    static std::filesystem::path Get();
    static std::filesystem::path Default();
};

}  // namespace platform
