/*
 * Tells the handlers of one placement how an interstitial fares, from opening to closing or
 * failing to show. Each event has its own list, and the caller decides which to raise and in what
 * order, as no state is kept between them. Handlers run at once, inside the raising call.
 */
#include "framework/ads/InterstitialEvents.h"

namespace CopperleafSDK {

void InterstitialEvents::OnOpened() const {
    if (OpenEvent.HasListeners()) OpenEvent.Invoke(PlacementId);
}

void InterstitialEvents::OnClosed() const {
    if (CloseEvent.HasListeners()) CloseEvent.Invoke(PlacementId);
}

void InterstitialEvents::OnShownSuccess() const {
    if (ShownEvent.HasListeners()) ShownEvent.Invoke(PlacementId);
}

void InterstitialEvents::OnShownFailed(const IAdNetworkError& i_Error) const {
    if (ShownFailEvent.HasListeners()) ShownFailEvent.Invoke(PlacementId, i_Error);
}

// Only handlers move; PlacementId stays, so handlers taken from the source are called with this
// set's id.
void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append) {
    if (!i_Append) {
        OpenEvent = i_Source.OpenEvent;
        CloseEvent = i_Source.CloseEvent;
        ShownEvent = i_Source.ShownEvent;
        ShownFailEvent = i_Source.ShownFailEvent;
        return;
    }
    OpenEvent.Add(i_Source.OpenEvent);
    CloseEvent.Add(i_Source.CloseEvent);
    ShownEvent.Add(i_Source.ShownEvent);
    ShownFailEvent.Add(i_Source.ShownFailEvent);
}

void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_GlobalEvents, PlacementEvent<>::Handler i_Shown,
                                        PlacementEvent<>::Handler i_Open, PlacementEvent<>::Handler i_Close,
                                        PlacementEvent<const IAdNetworkError&>::Handler i_ShownFail,
                                        const std::string& i_PlacementId) {
    // Replacing rather than adding keeps repeated resets from piling up: 2 shared open handlers
    // and 1 given make 3 after each reset, not 3, then 6.
    InjectCallBacks(i_GlobalEvents, false);
    ShownEvent.Add(std::move(i_Shown));
    OpenEvent.Add(std::move(i_Open));
    CloseEvent.Add(std::move(i_Close));
    ShownFailEvent.Add(std::move(i_ShownFail));
    if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

}  // namespace CopperleafSDK
