#pragma once

#include "framework/ads/IAdNetworkError.h"
#include "framework/ads/PlacementEvent.h"

#include <string>

namespace CopperleafSDK {

// The callbacks of interstitials for one placement, for callers that keep a set per placement.
class InterstitialEvents {
public:
    std::string PlacementId;
    PlacementEvent<> OpenEvent;
    PlacementEvent<> CloseEvent;
    PlacementEvent<> ShownEvent;
    PlacementEvent<const IAdNetworkError&> ShownFailEvent;

    void OnOpened() const;
    void OnClosed() const;
    void OnShownSuccess() const;
    void OnShownFailed(const IAdNetworkError& i_Error) const;

    // Adds the source's handlers to these, or replaces these with them.
    void InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append = true);
    // Starts again from the shared handlers, adds the given ones (any may be empty) and takes the
    // placement id unless it is "None".
    void ResetCallbacks(const InterstitialEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Shown,
                        PlacementEvent<>::Handler i_Open, PlacementEvent<>::Handler i_Close,
                        PlacementEvent<const IAdNetworkError&>::Handler i_ShownFail,
                        const std::string& i_PlacementId = "None");
};

}  // namespace CopperleafSDK
