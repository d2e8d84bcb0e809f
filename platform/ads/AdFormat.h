#pragma once

namespace platform {

// The full-screen formats, each loaded, shown and dismissed one ad at a time.
enum class AdFormat {
    Interstitial,
    Rewarded,
    RewardedInterstitial,
};

const char* ToString(AdFormat value);

}  // namespace platform
