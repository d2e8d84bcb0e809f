#pragma once

#include "platform/ads/AdFormat.h"

#include <string>

namespace platform {

// One load asked of the simulated network, kept so that tests and bots can see the retry pattern.
struct AdLoadRequest {
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnitId;
    float Time = 0.0f;  // unscaled seconds since the run began
};

}  // namespace platform
