/*
 * Supplies the simulated network's settings and keeps their numbers in range. Asset registers
 * LoadFromAssets with engine::Resources when no loader is there yet, then returns the first loaded
 * object, or built-in defaults if there is none. OnAfterDeserialize passes the rates and times
 * through Limit.
 */
#include "platform/ads/SimulatedAdsSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

std::span<const engine::EnumName<ViewerChoice>> EnumNames(ViewerChoice) {
    static constexpr std::array<engine::EnumName<ViewerChoice>, 2> k_Names{{
        {ViewerChoice::WatchToEnd, "WatchToEnd"},
        {ViewerChoice::CloseEarly, "CloseEarly"},
    }};
    return k_Names;
}

const char* ToString(ViewerChoice value) { return engine::EnumToString(value); }

namespace {

// A FillRate of 1.5 becomes 1 with a warning, while 0.4 passes silently. i_Range is only text for
// the message and must be kept in step with the bounds.
void Limit(std::string_view i_Where, const char* i_Field, float& i_Value, float i_Min, float i_Max,
           const char* i_Range) {
    const float limited = std::clamp(i_Value, i_Min, i_Max);
    if (limited == i_Value) return;
    engine::AssetReport::Warning("{}: {} {} is outside {}; {} is used", i_Where, i_Field, i_Value, i_Range, limited);
    i_Value = limited;
}

// An empty result is not an error: it makes Asset fall back to the defaults.
std::vector<std::unique_ptr<SimulatedAdsSettings>> LoadFromAssets() {
    std::vector<std::unique_ptr<SimulatedAdsSettings>> loaded;
    const std::filesystem::path file = engine::AssetDatabase::Root() / SimulatedAdsSettings::k_AssetPath;
    std::error_code error;
    // With an error code, exists does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(file, error)) {
        engine::Log::Warning("[SimulatedAds] {} is missing; the simulated network uses its defaults",
                             engine::AssetDatabase::DisplayPath(SimulatedAdsSettings::k_AssetPath));
        return loaded;
    }
    if (auto settings = engine::ConfigAssetLoader::Load<SimulatedAdsSettings>(SimulatedAdsSettings::k_AssetPath,
                                                                             SimulatedAdsSettings::k_AssetName)) {
        loaded.push_back(std::move(settings));
    }
    return loaded;
}

}  // namespace

bool SimulatedAdsSettings::OnAfterDeserialize(std::string_view i_Where) {
    // A ceiling high enough to act as none, so times can share the clamp used for chances.
    constexpr float kNoLimit = 1e30f;
    Limit(i_Where, "InitializationDelay", InitializationDelay, 0.0f, kNoLimit, "0 or more");
    Limit(i_Where, "LoadLatency", LoadLatency, 0.0f, kNoLimit, "0 or more");
    Limit(i_Where, "FillRate", FillRate, 0.0f, 1.0f, "0..1");
    Limit(i_Where, "DisplayFailRate", DisplayFailRate, 0.0f, 1.0f, "0..1");
    Limit(i_Where, "AdDuration", AdDuration, 0.0f, kNoLimit, "0 or more");
    Limit(i_Where, "CloseEarlyAfter", CloseEarlyAfter, 0.0f, kNoLimit, "0 or more");
    Limit(i_Where, "ClickRate", ClickRate, 0.0f, 1.0f, "0..1");
    Limit(i_Where, "LateRewardDelay", LateRewardDelay, 0.0f, kNoLimit, "0 or more");
    // Out-of-range values are corrected, never a reason to refuse the asset.
    return true;
}

const SimulatedAdsSettings& SimulatedAdsSettings::Asset() {
    if (!engine::Resources::HasLoader<SimulatedAdsSettings>()) engine::Resources::RegisterLoader<SimulatedAdsSettings>(&LoadFromAssets);
    const std::vector<SimulatedAdsSettings*> assets = engine::Resources::LoadAll<SimulatedAdsSettings>();
    if (!assets.empty()) return *assets.front();
    // Static because callers receive a reference that must outlive this call.
    static const SimulatedAdsSettings defaults;
    return defaults;
}

}  // namespace platform
