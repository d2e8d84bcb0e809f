#pragma once

#include "framework/ads/IAdNetworkError.h"
#include "framework/ads/PlacementEvent.h"

#include <string>

namespace CopperleafSDK {

// The callbacks of banners for one placement, for callers that keep a set per placement.
class BannerEvents {
public:
    std::string PlacementId;
    PlacementEvent<> DestroyedEvent;
    PlacementEvent<> ShownEvent;
    PlacementEvent<> HiddenEvent;
    PlacementEvent<const IAdNetworkError&> FailedEvent;

    void OnDestroyed() const;
    void OnShown() const;
    void OnHidden() const;
    void OnFailed(const IAdNetworkError& i_Error) const;

    // Adds the source's handlers to these, or replaces these with them.
    void InjectCallBacks(const BannerEvents& i_Source, bool i_Append = true);
    // Starts again from the shared handlers, adds the given ones (any may be empty) and takes the
    // placement id unless it is "None".
    void ResetCallbacks(const BannerEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Shown,
                        PlacementEvent<>::Handler i_Hidden, PlacementEvent<const IAdNetworkError&>::Handler i_Failed,
                        PlacementEvent<>::Handler i_Destroyed, const std::string& i_PlacementId = "None");
};

}  // namespace CopperleafSDK
