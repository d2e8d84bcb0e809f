#pragma once

#include <filesystem>
#include <optional>

namespace brawl {

// Where saved data lives: the given folder, else $XDG_DATA_HOME/brawl, else ~/.local/share/brawl;
// the working directory's "brawl-data" only when neither variable is set.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& given);

}  // namespace brawl
