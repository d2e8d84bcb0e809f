#pragma once

#include "engine/core/Event.h"
#include "platform/ads/AdReward.h"

#include <string>

namespace platform {

// The callbacks of one full-screen format. Each names the ad unit first. They are raised on the
// main thread inside the frame loop, never from inside a call into the network.
struct FullscreenAdCallbacks {
    engine::Event<const std::string&> OnAdLoadedEvent;
    engine::Event<const std::string&, int> OnAdLoadFailedEvent;             // error code
    engine::Event<const std::string&, int> OnAdDisplayFailedEvent;          // error code
    engine::Event<const std::string&> OnAdDisplayedEvent;
    engine::Event<const std::string&> OnAdClickedEvent;
    engine::Event<const std::string&> OnAdHiddenEvent;
    engine::Event<const std::string&, const AdReward&> OnAdReceivedRewardEvent;  // rewarded formats

    void Clear() {
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdDisplayFailedEvent.Clear();
        OnAdDisplayedEvent.Clear();
        OnAdClickedEvent.Clear();
        OnAdHiddenEvent.Clear();
        OnAdReceivedRewardEvent.Clear();
    }
};

}  // namespace platform
