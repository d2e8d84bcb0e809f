/*
 * Supplies the table of format names that engine::EnumToString turns a value into text with.
 */
#include "platform/ads/AdFormat.h"

#include <array>

namespace platform {

std::span<const engine::EnumName<AdFormat>> EnumNames(AdFormat) {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr std::array<engine::EnumName<AdFormat>, 3> k_Names{{
        {AdFormat::Interstitial, "Interstitial"},
        {AdFormat::Rewarded, "Rewarded"},
        {AdFormat::RewardedInterstitial, "RewardedInterstitial"},
    }};
    return k_Names;
}

const char* ToString(AdFormat value) { return engine::EnumToString(value); }

}  // namespace platform
