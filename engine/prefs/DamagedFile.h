#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Moves a damaged file out of the way without deleting it, so the player's data can still be
// rescued by hand: "prefs.sqlite" becomes "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS" (with "-1", "-2"...
// when that name is taken) and its SQLite companions ("-wal", "-shm", "-journal") follow it.
class DamagedFile {
public:
    // The first free aside name for file at the given local time.
    static std::filesystem::path AsideName(const std::filesystem::path& file, const std::tm& when);

    // The new path, or nothing with error set. A companion that cannot follow fails the move too:
    // left behind, it would be read as part of the next database of that name.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::tm& when,
                                                          std::string& error);
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
