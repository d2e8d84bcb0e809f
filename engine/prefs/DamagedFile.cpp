/*
 * Renames a damaged file, together with its SQLite companion files, to a free name beside it that
 * carries a time stamp. MoveAside picks the name through AsideName, moves the main file first and
 * then whichever companions exist.
 */
#include "engine/prefs/DamagedFile.h"

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace engine {
namespace {

// SQLite finds these by the database's name, so one left behind could be taken for part of a new
// database created there.
constexpr std::array<const char*, 3> k_Companions = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    // Appends to the file name itself; the / operator would start a new path component.
    result += suffix;
    return result;
}

bool Taken(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at a link itself, so a dangling link also counts as taken.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path DamagedFile::AsideName(const std::filesystem::path& file, const std::tm& when) {
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &when);
    const std::filesystem::path first = WithSuffix(file, fmt::format(".corrupt-{}", stamp.data()));
    std::filesystem::path candidate = first;
    for (int counter = 1; Taken(candidate); ++counter) {
        // Counts on from the first name, giving first, first-1, first-2 rather than piling up
        // suffixes.
        candidate = WithSuffix(first, fmt::format("-{}", counter));
    }
    return candidate;
}

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file, const std::tm& when,
                                                            std::string& error) {
    const std::filesystem::path aside = AsideName(file, when);
    std::error_code code;
    std::filesystem::rename(file, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (const char* suffix : k_Companions) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (!Taken(companion)) continue;
        std::filesystem::rename(companion, WithSuffix(aside, suffix), code);
        if (code) {
            // The main file has already moved by now, so an empty result does not mean that
            // nothing changed; the message names the companion.
            error = fmt::format("{}: {}", companion.string(), code.message());
            return std::nullopt;
        }
    }
    return aside;
}

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MoveAside(file, local, error);
}

}  // namespace engine
