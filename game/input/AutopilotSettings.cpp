/*
 * Supplies one settings object to the whole run: Asset() asks the engine's resource store, which
 * fills itself through LoadFromAssets, and hands out built-in defaults when the store has nothing.
 */
#include "game/input/AutopilotSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/Resources.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<AutopilotSettings>> LoadFromAssets() {
    std::vector<std::unique_ptr<AutopilotSettings>> loaded;
    std::error_code error;
    // With an error_code, exists() returns false on a failed lookup instead of throwing, so that
    // case also ends in the defaults.
    if (!std::filesystem::exists(engine::AssetDatabase::Root() / AutopilotSettings::k_AssetPath, error)) return loaded;
    if (auto settings =
            engine::ConfigAssetLoader::Load<AutopilotSettings>(AutopilotSettings::k_AssetPath, AutopilotSettings::k_AssetName)) {
        loaded.push_back(std::move(settings));
    }
    return loaded;
}

}  // namespace

const AutopilotSettings& AutopilotSettings::Asset() {
    // The loader has to be registered before LoadAll; the check keeps later calls from registering
    // it again.
    if (!engine::Resources::HasLoader<AutopilotSettings>()) engine::Resources::RegisterLoader<AutopilotSettings>(&LoadFromAssets);
    const std::vector<AutopilotSettings*> assets = engine::Resources::LoadAll<AutopilotSettings>();
    if (!assets.empty()) return *assets.front();
    static const AutopilotSettings defaults;
    return defaults;
}
