#pragma once

#include "framework/ads/IAdNetworkError.h"
#include "framework/ads/PlacementEvent.h"

#include <string>

namespace CopperleafSDK {

// The callbacks of rewarded videos for one placement, for callers that keep a set per placement.
class RewardVideoEvents {
public:
    std::string PlacementId;
    PlacementEvent<> SuccessEvent;
    PlacementEvent<> OpenEvent;
    PlacementEvent<bool> CloseEvent;  // whether the video paid
    PlacementEvent<const IAdNetworkError&> FailEvent;

    void OnSuccess() const;
    void OnOpened() const;
    void OnFailed(const IAdNetworkError& i_Error) const;
    void OnClosed(bool i_IsRVSuccess) const;

    // Adds the source's handlers to these, or replaces these with them.
    void InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append = true);
    // Starts again from the shared handlers, adds the given ones (any may be empty) and takes the
    // placement id unless it is "None".
    void ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Success,
                        PlacementEvent<>::Handler i_Open, PlacementEvent<bool>::Handler i_Close,
                        PlacementEvent<const IAdNetworkError&>::Handler i_Fail,
                        const std::string& i_PlacementId = "None");
};

}  // namespace CopperleafSDK
