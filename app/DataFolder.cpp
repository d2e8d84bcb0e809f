/*
 * Picks the saved-data folder from the first non-empty source; an empty path or variable counts as
 * absent. XDG_DATA_HOME=/data gives /data/brawl, while a given folder is used unchanged.
 */
#include "app/DataFolder.h"

#include <cstdlib>

namespace brawl {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& given) {
    if (given && !given->empty()) return *given;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brawl";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "brawl";
    }
    return std::filesystem::current_path() / "brawl-data";
}

}  // namespace brawl
