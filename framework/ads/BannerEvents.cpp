/*
 * Passes a banner's changes of state to the handlers registered for one placement, giving each
 * handler the stored placement id. Handlers are copied between sets, so a set filled from the
 * shared one doesn't follow later changes to it. ResetCallbacks discards what a set held, so
 * handlers added by hand must come after it.
 */
#include "framework/ads/BannerEvents.h"

namespace CopperleafSDK {

void BannerEvents::OnDestroyed() const {
    if (DestroyedEvent.HasListeners()) DestroyedEvent.Invoke(PlacementId);
}

void BannerEvents::OnShown() const {
    if (ShownEvent.HasListeners()) ShownEvent.Invoke(PlacementId);
}

void BannerEvents::OnHidden() const {
    if (HiddenEvent.HasListeners()) HiddenEvent.Invoke(PlacementId);
}

void BannerEvents::OnFailed(const IAdNetworkError& i_Error) const {
    if (FailedEvent.HasListeners()) FailedEvent.Invoke(PlacementId, i_Error);
}

void BannerEvents::InjectCallBacks(const BannerEvents& i_Source, bool i_Append) {
    if (!i_Append) {
        DestroyedEvent = i_Source.DestroyedEvent;
        ShownEvent = i_Source.ShownEvent;
        HiddenEvent = i_Source.HiddenEvent;
        FailedEvent = i_Source.FailedEvent;
        return;
    }
    // Added handlers run after those already here and duplicates stay, so injecting one source
    // twice runs its handlers twice per event.
    DestroyedEvent.Add(i_Source.DestroyedEvent);
    ShownEvent.Add(i_Source.ShownEvent);
    HiddenEvent.Add(i_Source.HiddenEvent);
    FailedEvent.Add(i_Source.FailedEvent);
}

void BannerEvents::ResetCallbacks(const BannerEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Shown,
                                  PlacementEvent<>::Handler i_Hidden,
                                  PlacementEvent<const IAdNetworkError&>::Handler i_Failed,
                                  PlacementEvent<>::Handler i_Destroyed, const std::string& i_PlacementId) {
    InjectCallBacks(i_GlobalEvents, false);
    ShownEvent.Add(std::move(i_Shown));
    HiddenEvent.Add(std::move(i_Hidden));
    FailedEvent.Add(std::move(i_Failed));
    DestroyedEvent.Add(std::move(i_Destroyed));
    // With "None" the id from an earlier reset stays in use.
    if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

}  // namespace CopperleafSDK
