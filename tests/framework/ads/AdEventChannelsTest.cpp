/*
 * Raises ad events by hand on reward video, interstitial and banner event objects, with no ad
 * network involved, and checks which handlers run and with what text. Handlers append a line to
 * the fixture's shared list, and the tests compare that list whole, so a missing, repeated or
 * misordered call fails. Besides raising, the tests cover the two ways handlers are brought in
 * from another object: injecting, which adds or replaces, and resetting, which starts over from a
 * shared set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/BannerEvents.h"
#include "framework/ads/InterstitialEvents.h"
#include "framework/ads/RewardVideoEvents.h"

namespace {

using CopperleafSDK::BannerEvents;
using CopperleafSDK::IAdNetworkError;
using CopperleafSDK::InterstitialEvents;
using CopperleafSDK::RewardVideoEvents;

class AdEventChannelsTest : public ::testing::Test {
protected:
    // A handler that writes "{tag} {placement}" down.
    std::function<void(const std::string&)> Note(std::string i_Tag) {
        // The handler captures the fixture by pointer and the tag by value, so it may outlive the
        // call to Note but not the running test.
        return [this, i_Tag](const std::string& i_Placement) { heard.push_back(i_Tag + " " + i_Placement); };
    }
    std::vector<std::string> heard;
};

TEST_F(AdEventChannelsTest, RaisesCarryThePlacementAndTheirDetailsAndNeedNoListener) {
    RewardVideoEvents events;
    events.PlacementId = "Double_RV";
    events.OnSuccess();  // no listener: nothing happens
    events.SuccessEvent.Add(Note("success"));
    events.OpenEvent.Add(Note("open"));
    events.CloseEvent.Add(
        [&](const std::string& p, bool paid) { heard.push_back("close " + p + (paid ? " paid" : "")); });
    events.FailEvent.Add(
        [&](const std::string& p, const IAdNetworkError& e) { heard.push_back(p + " " + e.ToString()); });
    events.OnOpened();
    events.OnSuccess();
    events.OnClosed(true);
    events.OnFailed(IAdNetworkError(-1, "gone"));
    // The list follows the order of raising, not of adding: open comes before success although
    // success was added first. The earlier raise without a listener leaves no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"open Double_RV", "success Double_RV", "close Double_RV paid",
                                               "Double_RV -1 : gone"}));
}

TEST_F(AdEventChannelsTest, InjectingAppendsOrReplaces) {
    RewardVideoEvents mine;
    mine.PlacementId = "Shop_Unlock";
    mine.SuccessEvent.Add(Note("mine"));
    RewardVideoEvents source;
    source.SuccessEvent.Add(Note("source"));

    mine.InjectCallBacks(source);
    mine.OnSuccess();
    EXPECT_EQ(heard, (std::vector<std::string>{"mine Shop_Unlock", "source Shop_Unlock"}));

    heard.clear();
    // Passing false replaces. Both the own handler and the copy from the first injection have to
    // go, otherwise "source" would be heard twice here.
    mine.InjectCallBacks(source, false);
    mine.OnSuccess();
    EXPECT_EQ(heard, (std::vector<std::string>{"source Shop_Unlock"}));
    EXPECT_EQ(mine.PlacementId, "Shop_Unlock");
}

TEST_F(AdEventChannelsTest, ResettingStartsFromTheSharedHandlersAndKeepsThePlacementForNone) {
    RewardVideoEvents global;
    global.SuccessEvent.Add(Note("global"));
    RewardVideoEvents events;
    events.PlacementId = "Revive_RV";
    events.SuccessEvent.Add(Note("old"));
    events.ResetCallbacks(global, Note("success"), {}, {}, {});
    EXPECT_EQ(events.PlacementId, "Revive_RV");
    // One handler from the global set plus the one passed in; "old" is gone.
    EXPECT_EQ(events.SuccessEvent.Count(), 2);
    EXPECT_FALSE(events.OpenEvent.HasListeners()) << "an absent handler is not added";
    events.OnSuccess();
    EXPECT_EQ(heard, (std::vector<std::string>{"global Revive_RV", "success Revive_RV"}));

    // Resetting again does not pile up: the "success" handler of the first reset is dropped and
    // only the global one is left.
    events.ResetCallbacks(global, {}, {}, {}, {}, "Double_RV");
    EXPECT_EQ(events.PlacementId, "Double_RV");
    EXPECT_EQ(events.SuccessEvent.Count(), 1);
}

TEST_F(AdEventChannelsTest, EachResetHandlerLandsOnItsOwnEvent) {
    auto fail = [this](const std::string& p, const IAdNetworkError&) { heard.push_back("failed " + p); };

    InterstitialEvents interstitial;
    interstitial.ResetCallbacks(InterstitialEvents{}, Note("shown"), Note("open"), Note("close"), fail, "I");
    interstitial.OnShownSuccess();
    interstitial.OnOpened();
    interstitial.OnClosed();
    interstitial.OnShownFailed(IAdNetworkError(1, ""));

    BannerEvents banner;
    // Banner handlers come in another order than the interstitial ones: fail is third, before
    // destroyed. Distinct tags make a swapped pair show up in the list.
    banner.ResetCallbacks(BannerEvents{}, Note("shown"), Note("hidden"), fail, Note("destroyed"), "B");
    banner.OnShown();
    banner.OnHidden();
    banner.OnFailed(IAdNetworkError(1, ""));
    banner.OnDestroyed();

    RewardVideoEvents rewarded;
    rewarded.ResetCallbacks(
        RewardVideoEvents{}, Note("success"), Note("open"),
        [this](const std::string& p, bool) { heard.push_back("close " + p); }, fail, "R");
    rewarded.OnSuccess();
    rewarded.OnOpened();
    rewarded.OnClosed(false);
    rewarded.OnFailed(IAdNetworkError(1, ""));

    EXPECT_EQ(heard,
              (std::vector<std::string>{"shown I", "open I", "close I", "failed I", "shown B", "hidden B", "failed B",
                                        "destroyed B", "success R", "open R", "close R", "failed R"}));
}

}  // namespace
