/*
 * Starts an ads manager against a simulated ad network and checks which formats it requests, which
 * it calls ready and what it logs. The tests edit Settings() first and then call StartAds(), since
 * the switches and the banner delay have to be in place when the manager starts. After that they
 * step simulated time, so loads, the banner delay and video playback happen without real waiting.
 * The network, log and analytics objects shared through the fixture show the results from outside
 * the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/AdsManager.h"
#include "platform/ads/AdFormat.h"
#include "tests/framework/ads/AdsManagerFixture.h"

namespace {

using CopperleafSDK::AdsManagerBase;
using platform::AdFormat;
using platform::AdScreenPosition;

class AdsManagerStartTest : public brawl_tests::AdsManagerFixture {
protected:
    // Keeps the order of the requests, so one comparison with a list checks which formats were
    // asked for, in what order, and that none was asked for twice.
    std::vector<AdFormat> LoadedFormats() const {
        std::vector<AdFormat> formats;
        for (const platform::AdLoadRequest& request : network.LoadRequests()) formats.push_back(request.Format);
        return formats;
    }
};

TEST_F(AdsManagerStartTest, StartsTheNetworkWithItsKeyThenSetsUpTheDefaultFormats) {
    StartAds();
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_TRUE(network.HasSdkKey());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MAX SDK Initialized"));
    // The banner is on by default but is missing here, because it is made as a view and does not
    // go through a load request.
    EXPECT_EQ(LoadedFormats(), (std::vector<AdFormat>{AdFormat::Interstitial, AdFormat::Rewarded}));
    EXPECT_EQ(network.LoadRequests()[0].AdUnitId, Settings().InterstitialAdUnitId);
    EXPECT_EQ(network.LoadRequests()[1].AdUnitId, Settings().RewardedAdUnitId);
    EXPECT_TRUE(ads->IsInterestialReady());
    EXPECT_TRUE(ads->IsRewardVideoLoaded());
    EXPECT_TRUE(log.Contains("Interstitial loaded"));
    EXPECT_TRUE(log.Contains("Rewarded ad loaded"));
    // A null view means the medium rectangle was never created, which is stronger than being
    // created and hidden.
    EXPECT_EQ(network.MRec(Settings().MRecAdUnitId), nullptr);
    // The network was given the SDK key above, yet no log line may contain it, whatever its level.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.Text.find(Settings().MaxSdkKey), std::string::npos) << line.Text;
    }

    // The banner is created hidden, on a black background, and shown after its delay.
    const platform::AdView* banner = network.Banner(Settings().BannerAdUnitId);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Position, AdScreenPosition::BottomCenter);
    EXPECT_EQ(banner->BackgroundColor, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(banner->Visible);
    // With about half a second already gone, this step ends roughly 1.5 seconds before the delay
    // runs out, and the next one ends about half a second after it.
    StepSeconds(Settings().BannerShowDelay - 2.0f);  // the network started about half a second ago
    EXPECT_FALSE(banner->Visible);
    StepSeconds(2.0f);
    EXPECT_TRUE(banner->Visible);
    EXPECT_TRUE(log.Contains("ToggleBannerVisibility True"));
}

TEST_F(AdsManagerStartTest, OptionalFormatsComeLastInTheirOrder) {
    Settings().EnableMRecAd = true;
    Settings().EnableRewardedInterstitialAd = true;
    Settings().EnableBannerAd = false;
    StartAds();
    // The medium rectangle is enabled too but, like the banner, is a view and adds no entry to the
    // load requests.
    EXPECT_EQ(LoadedFormats(),
              (std::vector<AdFormat>{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial}));
    EXPECT_EQ(network.Banner(Settings().BannerAdUnitId), nullptr);
    const platform::AdView* mrec = network.MRec(Settings().MRecAdUnitId);
    ASSERT_NE(mrec, nullptr);
    EXPECT_EQ(mrec->Position, AdScreenPosition::TopLeft);
    // Ten seconds pass to show that, unlike the banner, this view has no timer that makes it
    // visible.
    StepSeconds(10.0f);
    EXPECT_FALSE(mrec->Visible) << "the medium rectangle waits for its toggle";
    ads->ToggleMRecVisibility();
    EXPECT_TRUE(mrec->Visible);
    ads->ToggleMRecVisibility();
    EXPECT_FALSE(mrec->Visible);
    EXPECT_TRUE(log.Contains("Rewarded interstitial ad loaded"));
}

TEST_F(AdsManagerStartTest, WithAdsOffNothingStartsAndNothingIsEverReady) {
    Settings().EnableAds = false;
    StartAds();
    StepSeconds(10.0f);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_TRUE(network.LoadRequests().empty());
    EXPECT_FALSE(ads->IsRewardVideoLoaded());
    EXPECT_FALSE(ads->IsInterestialReady());
    ads->ConditionalShowInterestials();
    int calls = 0;
    // With nothing to show, neither the success nor the failure callback runs. The refusal appears
    // only in the log and in the analytics report, which still carries the placement.
    ads->ShowRewardVideo([&] { ++calls; }, [&] { ++calls; }, "Double_RV");
    StepSeconds(10.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(network.Showing().has_value());
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"RewardFailed Double_RV"}));
    EXPECT_TRUE(log.Contains("Reward AD not ready"));
}

TEST_F(AdsManagerStartTest, FormatsSwitchedOffAreNeitherLoadedNorReady) {
    Settings().EnableInterstitials = false;
    Settings().EnableRewardedAd = false;
    StartAds();
    EXPECT_TRUE(network.LoadRequests().empty());
    ads->LoadRewardedAd();  // asked for by hand, the unit fills, but the switch still says no
    StepSeconds(1.0f);
    // The network's readiness and the manager's answer are checked separately: the unit has
    // filled, but the manager also asks its own switch.
    EXPECT_TRUE(network.IsRewardedAdReady(Settings().RewardedAdUnitId));
    EXPECT_FALSE(ads->IsRewardVideoLoaded());
}

TEST_F(AdsManagerStartTest, TheBannerCallsLogTheNewStateAndOnlyChangeTheNetworkWhenNeeded) {
    // A delay far longer than the test keeps the automatic show from happening, so each visibility
    // change below comes from a call.
    Settings().BannerShowDelay = 100.0f;
    StartAds();
    const platform::AdView* banner = network.Banner(Settings().BannerAdUnitId);
    ASSERT_NE(banner, nullptr);
    log.Clear();
    ads->ToggleBannerVisibility();
    EXPECT_TRUE(banner->Visible);
    ads->ShowBanner();
    EXPECT_TRUE(banner->Visible);
    ads->HideBanner();
    EXPECT_FALSE(banner->Visible);
    ads->HideBanner();
    ads->ToggleBannerVisibility();
    EXPECT_TRUE(banner->Visible);
    // Five calls give five lines, even where the state stays the same: the show after the first
    // toggle logs True again and the second hide logs False again.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"ToggleBannerVisibility True", "ToggleBannerVisibility True",
                                        "ToggleBannerVisibility False", "ToggleBannerVisibility False",
                                        "ToggleBannerVisibility True"}));
}

TEST_F(AdsManagerStartTest, AManagerThatIsGoneHearsNothingMoreAndLeavesNoHandlerBehind) {
    StartAds();
    int calls = 0;
    ads->ShowRewardVideo([&] { ++calls; }, [&] { ++calls; }, "Double_RV");
    // The object goes away while the request is still open, which is when a handler left behind
    // would be called on a dead manager.
    scene.Destroy(&ads->gameObject());
    StepSeconds(8.0f);  // the video plays out on the network with nobody listening
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(network.RewardedCallbacks.OnAdHiddenEvent.Count(), 1);
    EXPECT_EQ(network.InterstitialCallbacks.OnAdLoadedEvent.Count(), 1);
    EXPECT_EQ(network.OnSdkInitializedEvent.Count(), 1);
    // These events are static and outlive the manager, so a leftover handler would carry over into
    // later tests. One handler is the resting count, and an open request raises it to two.
    for (const CopperleafSDK::AdsManagerBase::AdsEvent* event :
         {&AdsManagerBase::OnRewardVideoSuccess, &AdsManagerBase::OnRewardVideoFailed,
          &AdsManagerBase::OnRewardVideoOpen, &AdsManagerBase::OnRewardVideoClose}) {
        EXPECT_EQ(event->Count(), 1);
    }
}

TEST_F(AdsManagerStartTest, WithoutDebugModeNothingIsLogged) {
    CopperleafSDK::GameSettings::Instance()->BuildSettings.IsDeveloperMode = false;
    StartAds();
    ads->ShowRewardVideo({}, {}, "Double_RV");
    StepSeconds(8.0f);
    ads->ShowRewardVideo({}, {}, "Double_RV");
    ads->ToggleBannerVisibility();
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
}

}  // namespace
