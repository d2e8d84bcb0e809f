/*
 * Names an ad format as constant text.
 */
#include "platform/ads/AdFormat.h"

namespace platform {

const char* ToString(AdFormat value) {
    switch (value) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
    }
    // Reached only by a value outside the enumerators; callers get empty text, not null.
    return "";
}

}  // namespace platform
