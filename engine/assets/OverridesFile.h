#pragma once

#include "engine/assets/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What an overrides file holds: the values that differ between two writings of an asset, each
// under its path as --set takes it, led by the asset's name ("Settings.Audio.Volume").
// A list that changed in any way is written whole.
class OverridesFile {
public:
    static Json Changes(const Json& before, const Json& after, std::string_view assetName);

    // Writes the object of changes, whole or not at all; false, with the reason, when it cannot.
    static bool Write(const std::filesystem::path& file, const Json& changes, std::string& problem);
};

}  // namespace engine
