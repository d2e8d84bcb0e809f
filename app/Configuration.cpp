/*
 * Sets up the asset loader for a run and loads the configuration through it. The asset root, the
 * overrides and the error report are state shared by the whole program, so they are set or cleared
 * first, then filled, and only then are the assets loaded. Success is judged at the end from the
 * collected error count, and LoadedSettings reads the same override list back afterwards.
 */
#include "app/Configuration.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "game/input/AutopilotSettings.h"
#include "game/scene/ContentCheck.h"
#include "game/scene/GameAssets.h"
#include "platform/ads/SimulatedAdsSettings.h"

namespace brawl {

bool LoadConfiguration(const CommandLine& commandLine, std::ostream& err) {
    engine::AssetDatabase::SetRoot(commandLine.AssetsDir.value_or("assets"));
    engine::AssetOverrides::Clear();
    engine::AssetReport::Reset();
    // A file's entries come first, so the command line's --set win over them.
    bool filesRead = true;
    for (const std::filesystem::path& file : commandLine.OverrideFiles) {
        // AddFile stands left of && so that a later file is still read, and its problems logged,
        // after an earlier one failed.
        filesRead = engine::AssetOverrides::AddFile(file.string()) && filesRead;
    }
    for (const std::string& setting : commandLine.Settings) engine::AssetOverrides::AddArgument(setting);

    CopperleafSDK::RegisterConfigAssetLoaders();
    const bool found = CopperleafSDK::GameConfig::Instance() != nullptr &&
                       CopperleafSDK::GameSettings::Instance() != nullptr;
    GameAssets::Load();
    ContentCheck::Run();
    platform::SimulatedAdsSettings::Asset();
    AutopilotSettings::Asset();
    // Comes after the loads, since an override can only be said to match nothing once the assets
    // have been read.
    engine::AssetOverrides::ReportUnmatched();

    const int errors = engine::AssetReport::ErrorCount();
    if (!found || !filesRead || errors > 0) {
        // A missing asset or unread file may leave the count at 0, so at least one error is shown:
        // 0 prints "1 error", 3 prints "3 errors".
        const int shown = errors > 0 ? errors : 1;
        err << "brawl: the configuration from " << engine::AssetDatabase::Root().string() << " did not load ("
            << shown << (shown == 1 ? " error" : " errors") << ", see above)\n";
        return false;
    }
    return true;
}

std::vector<std::string> LoadedSettings() {
    std::vector<std::string> settings;
    for (const engine::AssetOverride& entry : engine::AssetOverrides::All()) settings.push_back(entry.Path + "=" + entry.Value);
    return settings;
}

}  // namespace brawl
