/*
 * Passes the outcome of a rewarded video to the handlers of one placement. Success, failure and
 * closing are raised separately by the caller, and nothing here ties one to another or stops a
 * second success. A set is usually filled by ResetCallbacks, which puts the shared handlers ahead
 * of the given ones.
 */
#include "framework/ads/RewardVideoEvents.h"

namespace CopperleafSDK {

void RewardVideoEvents::OnSuccess() const {
    if (SuccessEvent.HasListeners()) SuccessEvent.Invoke(PlacementId);
}

void RewardVideoEvents::OnOpened() const {
    if (OpenEvent.HasListeners()) OpenEvent.Invoke(PlacementId);
}

void RewardVideoEvents::OnFailed(const IAdNetworkError& i_Error) const {
    if (FailEvent.HasListeners()) FailEvent.Invoke(PlacementId, i_Error);
}

// The flag goes to the handlers as the caller gave it; it isn't checked against an earlier
// OnSuccess.
void RewardVideoEvents::OnClosed(bool i_IsRVSuccess) const {
    if (CloseEvent.HasListeners()) CloseEvent.Invoke(PlacementId, i_IsRVSuccess);
}

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append) {
    if (!i_Append) {
        SuccessEvent = i_Source.SuccessEvent;
        OpenEvent = i_Source.OpenEvent;
        CloseEvent = i_Source.CloseEvent;
        FailEvent = i_Source.FailEvent;
        return;
    }
    SuccessEvent.Add(i_Source.SuccessEvent);
    OpenEvent.Add(i_Source.OpenEvent);
    CloseEvent.Add(i_Source.CloseEvent);
    FailEvent.Add(i_Source.FailEvent);
}

void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Success,
                                       PlacementEvent<>::Handler i_Open, PlacementEvent<bool>::Handler i_Close,
                                       PlacementEvent<const IAdNetworkError&>::Handler i_Fail,
                                       const std::string& i_PlacementId) {
    InjectCallBacks(i_GlobalEvents, false);
    // An empty handler is dropped by Add, so a caller may pass only those it needs.
    SuccessEvent.Add(std::move(i_Success));
    OpenEvent.Add(std::move(i_Open));
    CloseEvent.Add(std::move(i_Close));
    FailEvent.Add(std::move(i_Fail));
    if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

}  // namespace CopperleafSDK
