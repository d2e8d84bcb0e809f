/*
 * Ties the two configuration types to their JSON files by registering a loader for each; a file is
 * read when its loader runs.
 */
#include "framework/core/ConfigAssetLoaders.h"

#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/Resources.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"

namespace CopperleafSDK {
namespace {

template <class T>
std::vector<std::unique_ptr<T>> LoadOne(std::string_view i_Path, std::string_view i_Name) {
    std::vector<std::unique_ptr<T>> assets;
    // A failed load yields an empty list, not a list holding null.
    if (auto asset = engine::ConfigAssetLoader::Load<T>(i_Path, i_Name)) assets.push_back(std::move(asset));
    return assets;
}

}  // namespace

void RegisterConfigAssetLoaders() {
    // The lambda captures nothing and uses string literals, so it stays valid however late it is
    // called.
    engine::Resources::RegisterLoader<GameConfig>([] { return LoadOne<GameConfig>("config/GameConfig.json", "GameConfig"); });
    engine::Resources::RegisterLoader<GameSettings>(
        [] { return LoadOne<GameSettings>("config/GameSettings.json", "GameSettings"); });
}

}  // namespace CopperleafSDK
