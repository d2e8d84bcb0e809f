#include "platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path& Current() {
    static std::filesystem::path folder;
    return folder;
}

// weakly_canonical keeps a trailing separator as an empty last part; paths compare part by part.
std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path) {
    while (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

}  // namespace

std::filesystem::path DataFolder::Choose(const std::optional<std::filesystem::path>& given) {
    if (given && !given->empty()) return *given;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "brawl";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brawl";
    }
    std::error_code error;
    return std::filesystem::current_path(error) / "brawl-data";
}

void DataFolder::Set(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Current().clear();
        return;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) {
        Current() = folder;
        return;
    }
    // Not lexically: "link/.." is the folder holding the link's target, not the one holding the link.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    Current() = WithoutTrailingSeparator(error ? absolute : resolved);
}

std::filesystem::path DataFolder::Get() { return Current().empty() ? Default() : Current(); }

std::filesystem::path DataFolder::Default() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    // Without a usable temporary folder (TMPDIR naming a missing one) the working directory serves.
    if (error) return std::filesystem::absolute("brawl-data", error);
    return std::filesystem::weakly_canonical(temp, error) / "brawl-data";
}

}  // namespace platform
