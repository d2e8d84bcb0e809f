#pragma once

namespace platform {

// Error codes the network reports with a failed load or a failed display.
class AdErrorCode {
public:
    static constexpr int NoFill = 204;             // no ad was available for the unit
    static constexpr int Unspecified = -1;
    static constexpr int NotInitialized = -2;      // asked before the network finished starting
    static constexpr int AdNotReady = -3;          // shown with nothing loaded
    static constexpr int FullscreenAdShowing = -4; // shown while another full-screen ad is up
};

}  // namespace platform
