#pragma once

#include "engine/core/EnumNames.h"
#include "platform/ads/AdErrorCode.h"

#include <span>
#include <string_view>

namespace platform {

// What the simulated viewer does with a full-screen ad when no person is watching.
enum class ViewerChoice {
    WatchToEnd,  // waits out the countdown (a rewarded ad then pays), then closes it
    CloseEarly,  // closes it before the countdown ends (a rewarded ad does not pay)
};

std::span<const engine::EnumName<ViewerChoice>> EnumNames(ViewerChoice);
const char* ToString(ViewerChoice value);

// How the simulated network behaves: the "SimulatedAds" asset (assets/config/SimulatedAds.json),
// so `--set SimulatedAds.FillRate=0` makes a network that never fills. Times are real seconds.
class SimulatedAdsSettings {
public:
    static constexpr const char* k_AssetName = "SimulatedAds";
    static constexpr const char* k_AssetPath = "config/SimulatedAds.json";

    float InitializationDelay = 1.0f;  // from InitializeSdk to the initialised notification
    float LoadLatency = 0.5f;          // from a load request to its result
    float FillRate = 1.0f;             // chance, 0..1, that a load gets an ad
    int LoadErrorCode = AdErrorCode::NoFill;
    float DisplayFailRate = 0.0f;      // chance, 0..1, that a loaded ad fails to display
    int DisplayErrorCode = AdErrorCode::Unspecified;
    platform::ViewerChoice ViewerChoice = platform::ViewerChoice::WatchToEnd;
    float AdDuration = 5.0f;           // the countdown of a full-screen ad
    float CloseEarlyAfter = 2.0f;      // when a viewer who closes early does so
    float ClickRate = 0.0f;            // chance, 0..1, that the viewer clicks a displayed ad
    // The network's known fault: the reward of a watched ad arrives after its dismissal.
    bool RewardAfterDismissal = false;
    float LateRewardDelay = 0.1f;      // how long after the dismissal it arrives

    template <class V>
    void Visit(V& v) {
        v("InitializationDelay", InitializationDelay);
        v("LoadLatency", LoadLatency);
        v("FillRate", FillRate);
        v("LoadErrorCode", LoadErrorCode);
        v("DisplayFailRate", DisplayFailRate);
        v("DisplayErrorCode", DisplayErrorCode);
        v("ViewerChoice", ViewerChoice);
        v("AdDuration", AdDuration);
        v("CloseEarlyAfter", CloseEarlyAfter);
        v("ClickRate", ClickRate);
        v("RewardAfterDismissal", RewardAfterDismissal);
        v("LateRewardDelay", LateRewardDelay);
    }

    // Brings chances into 0..1 and times to 0 or more, with a warning naming each value moved.
    bool OnAfterDeserialize(std::string_view i_Where);

    // The asset with this run's --set overrides, read on first use and kept. Without the file
    // (a test's own asset folder) the defaults serve, with a warning; a broken file is reported
    // by the asset loader and the defaults serve too.
    static const SimulatedAdsSettings& Asset();
};

}  // namespace platform
