#pragma once

#include "platform/ads/AdFormat.h"

#include <cstdint>
#include <string>

namespace platform {

// The full-screen ad the simulated network has up, as a window draws it: a test ad with a
// countdown and a close button.
struct ShowingAd {
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnitId;
    std::string Placement;      // rewarded ads only
    bool Displayed = false;     // false until the network reports it displayed
    float Duration = 0.0f;
    float SecondsLeft = 0.0f;   // of the countdown, in real time
    bool CountdownEnded = false;
    std::uint64_t Serial = 0;   // tells one showing from the next
};

}  // namespace platform
