#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// The full-screen formats, each loaded, shown and dismissed one ad at a time.
enum class AdFormat {
    Interstitial,
    Rewarded,
    RewardedInterstitial,
};

std::span<const engine::EnumName<AdFormat>> EnumNames(AdFormat);
const char* ToString(AdFormat value);

}  // namespace platform
