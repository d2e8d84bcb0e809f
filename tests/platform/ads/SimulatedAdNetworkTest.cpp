/*
 * Runs the simulated ad network frame by frame in a headless scene and checks which callbacks
 * come, in what order and when. A typical test initialises the network, loads an ad, shows it and
 * steps the frames, while recorders note the callbacks of each format. Requests are answered from
 * the frame loop and not from inside the call, so a frame has to be stepped before an answer can
 * be seen. A fixed seed makes the random outcomes repeat, and short known delays let the tests
 * count in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/ads/AdCallbackRecorder.h"

namespace {

using brawl_tests::AdCallbackRecorder;
using platform::AdErrorCode;
using platform::AdFormat;
using platform::SimulatedAdNetwork;
using platform::SimulatedAdsSettings;
using platform::ViewerChoice;

constexpr float kFrame = 1.0f / 60.0f;
// Shared by the tests, so that scenes built separately start from the same random sequence.
constexpr std::uint64_t kSeed = 3;
const std::string kUnit = "unit-1";
// The recorder's text for a reward with the label "Reward" and the amount 1, which the settings
// below leave untouched.
const std::string kReward = "reward Reward 1";

// The delays all differ, so a measured time points to one setting. At 60 frames a second they are
// 60, 30, 300, 120 and 15 frames.
SimulatedAdsSettings TestSettings() {
    SimulatedAdsSettings settings;
    settings.InitializationDelay = 1.0f;
    settings.LoadLatency = 0.5f;
    settings.AdDuration = 5.0f;
    settings.CloseEarlyAfter = 2.0f;
    settings.LateRewardDelay = 0.25f;
    return settings;
}

// Hands out the scene's own network, so the reference is good only while that scene lives. Tests
// adjust single settings afterwards through Settings().
SimulatedAdNetwork& TestNetwork(engine::Scene& scene) {
    SimulatedAdNetwork* network = SimulatedAdNetwork::Of(scene);
    network->Settings() = TestSettings();
    return *network;
}

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // The order of the members matters: the network belongs to the runner's scene and the recorder
    // subscribes to the network. Destruction goes the other way, so the recorder unsubscribes
    // while the network still exists.
    engine::HeadlessRunner runner{kSeed};
    SimulatedAdNetwork& network = TestNetwork(runner.scene());
    AdCallbackRecorder rewarded{network.RewardedCallbacks};
    engine::LogCapture log;

    // Adding 0.5 before the cut rounds to the nearest frame: 0.9 s gives 54.5 and so 54 frames,
    // and a product just below a whole number does not lose one.
    void StepSeconds(float i_Seconds) { runner.Step(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }
    void Initialize() {
        network.SetSdkKey("a-key");
        network.InitializeSdk();
        StepSeconds(network.Settings().InitializationDelay);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(network.IsInitialized());
    }
    void Load(AdFormat i_Format) {
        switch (i_Format) {
            case AdFormat::Interstitial: network.LoadInterstitial(kUnit); break;
            case AdFormat::Rewarded: network.LoadRewardedAd(kUnit); break;
            case AdFormat::RewardedInterstitial: network.LoadRewardedInterstitialAd(kUnit); break;
        }
        // One frame more than the latency, 31 in all, so the answer has arrived when this returns.
        StepSeconds(network.Settings().LoadLatency + kFrame);
    }
    // Only makes the request. The caller steps the frames, which lets a test check that nothing is
    // called back from inside the call.
    void Show(AdFormat i_Format) {
        switch (i_Format) {
            case AdFormat::Interstitial: network.ShowInterstitial(kUnit); break;
            case AdFormat::Rewarded: network.ShowRewardedAd(kUnit, "Double_RV"); break;
            case AdFormat::RewardedInterstitial: network.ShowRewardedInterstitialAd(kUnit); break;
        }
    }
};

// Counts the initialised notifications.
struct InitializedCounter {
    int Count = 0;
    // The event is given an object and a member function, hence a small struct rather than a plain
    // counter.
    void OnInitialized() { ++Count; }
};

TEST_F(SimulatedAdNetworkTest, StartsAfterItsDelayAndTellsOncePerRequest) {
    InitializedCounter counter;
    network.OnSdkInitializedEvent.Add(&counter, &InitializedCounter::OnInitialized);
    network.SetSdkKey("a-key");
    network.InitializeSdk();
    network.InitializeSdk();
    // 54 of the 60 frames of the delay; the 12 that follow go past it.
    StepSeconds(0.9f);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_EQ(counter.Count, 0);
    StepSeconds(0.2f);
    EXPECT_TRUE(network.IsInitialized());
    // The two requests made before the start share one notification.
    EXPECT_EQ(counter.Count, 1);
    EXPECT_TRUE(network.HasSdkKey());
    // The key is accepted but must not be written to the log.
    EXPECT_FALSE(log.Contains("a-key"));

    // Asked again once it is up, it answers again, from the frame loop.
    network.InitializeSdk();
    EXPECT_EQ(counter.Count, 1);
    runner.Step(1);
    EXPECT_EQ(counter.Count, 2);
    // The counter is a local and dies before the fixture's network, so it has to be taken off the
    // event.
    network.OnSdkInitializedEvent.Remove(&counter, &InitializedCounter::OnInitialized);
}

TEST_F(SimulatedAdNetworkTest, ALoadBeforeTheStartFailsAndNothingCanBeShown) {
    network.LoadRewardedAd(kUnit);
    network.ShowRewardedAd(kUnit, "Revive_RV");
    // 36 frames, more than the load latency of 30, so both refusals have come. The show is refused
    // first although it was asked for after the load.
    StepSeconds(0.6f);
    EXPECT_EQ(rewarded.Texts(),
              (std::vector<std::string>{"display failed " + std::to_string(AdErrorCode::NotInitialized),
                                        "load failed " + std::to_string(AdErrorCode::NotInitialized)}));
    EXPECT_FALSE(network.IsRewardedAdReady(kUnit));
}

TEST_F(SimulatedAdNetworkTest, ALoadIsAnsweredAfterItsLatencyOnceForAllRequestsUnderWay) {
    Initialize();
    network.LoadRewardedAd(kUnit);
    network.LoadRewardedAd(kUnit);
    // 28 frames, two short of the latency; the three stepped below bring it to 31.
    StepSeconds(0.5f - 2 * kFrame);
    EXPECT_TRUE(rewarded.Texts().empty());
    EXPECT_FALSE(network.IsRewardedAdReady(kUnit));
    StepSeconds(3 * kFrame);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(rewarded.AdUnitIds(), (std::vector<std::string>{kUnit}));
    EXPECT_TRUE(network.IsRewardedAdReady(kUnit));
    EXPECT_FALSE(network.IsInterstitialReady("another-unit"));
    // Both requests are on record even though they were answered by a single "loaded".
    ASSERT_EQ(network.LoadRequests().size(), 2u);
    EXPECT_EQ(network.LoadRequests()[0].Format, AdFormat::Rewarded);
    EXPECT_EQ(network.LoadRequests()[0].AdUnitId, kUnit);

    // A unit that holds an ad answers a new load at once, from the next frame loop.
    rewarded.Clear();
    network.LoadRewardedAd(kUnit);
    // Even with the ad at hand, the answer waits for the next frame.
    EXPECT_TRUE(rewarded.Texts().empty());
    runner.Step(1);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"loaded"}));
}

TEST_F(SimulatedAdNetworkTest, ANetworkThatNeverFillsReportsItsLoadErrorCode) {
    network.Settings().FillRate = 0.0f;
    network.Settings().LoadErrorCode = 777;
    Initialize();
    Load(AdFormat::Rewarded);
    // A failed load leaves the unit empty and free to ask again, so the second request gets its
    // own failure.
    Load(AdFormat::Rewarded);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"load failed 777", "load failed 777"}));
    EXPECT_FALSE(network.IsRewardedAdReady(kUnit));
}

// Loads i_Loads times in a scene of its own and returns one text per load, "loaded" or "load
// failed" with its code. Each call builds a runner with the same seed, so equal arguments must
// give equal patterns.
std::vector<std::string> FillPattern(float i_FillRate, int i_Loads) {
    engine::HeadlessRunner runner{kSeed};
    SimulatedAdNetwork& network = TestNetwork(runner.scene());
    network.Settings().FillRate = i_FillRate;
    network.Settings().LoadLatency = 0.0f;
    network.InitializeSdk();
    // One frame more than the delay of 60 frames.
    runner.Step(61);
    AdCallbackRecorder recorder{network.InterstitialCallbacks};
    for (int i = 0; i < i_Loads; ++i) {
        network.LoadInterstitial(kUnit);
        // With a latency of 0 the answer comes in the next frame.
        runner.Step(1);
        if (network.IsInterstitialReady(kUnit)) {
            network.ShowInterstitial(kUnit);  // uses the ad up, so the next load draws again
            // The ad has to be on display before it is closed, and the close takes a frame as well
            // before the next load is made.
            runner.Step(1);
            network.Close();
            runner.Step(1);
        }
    }
    std::vector<std::string> pattern;
    for (const std::string& text : recorder.Texts()) {
        // rfind with position 0 matches only at the start, so this is a prefix test that accepts
        // whatever code follows. The "displayed" and "hidden" texts of the shows in between are
        // left out.
        if (text == "loaded" || text.rfind("load failed", 0) == 0) pattern.push_back(text);
    }
    return pattern;
}

TEST(SimulatedAdNetworkRandomnessTest, AFillRateBetweenTheEndsDrawsFromTheSeededRandomSource) {
    const std::vector<std::string> first = FillPattern(0.5f, 40);
    EXPECT_EQ(FillPattern(0.5f, 40), first);
    ASSERT_EQ(first.size(), 40u);
    const auto fills = std::count(first.begin(), first.end(), "loaded");
    // About 20 of 40 are expected; the wide bounds only rule out a rate that fills nearly never or
    // nearly always. As the seed is fixed, the outcome does not vary between runs.
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 35);
}

TEST(SimulatedAdNetworkRandomnessTest, ChancesOfZeroAndOneLeaveTheRandomSourceAlone) {
    engine::Random::InitState(kSeed);
    // The reference value: the first number the source yields after this seed. The runner below is
    // given the same seed, so if the network draws nothing, the next number is this one again.
    const std::uint32_t firstDraw = engine::Random::NextUInt();
    {
        engine::HeadlessRunner runner{kSeed};
        SimulatedAdNetwork& network = TestNetwork(runner.scene());
        network.Settings().FillRate = 1.0f;
        network.Settings().ClickRate = 0.0f;
        network.Settings().DisplayFailRate = 0.0f;
        network.InitializeSdk();
        runner.Step(61);
        network.LoadRewardedAd(kUnit);
        // The latency of 30 frames and one more.
        runner.Step(31);
        network.ShowRewardedAd(kUnit, "Shop_Unlock");
        // Six seconds outlast the ad of five, so the load, the display, the click and the end have
        // all had their chance to draw a number.
        runner.Step(6 * 60);
        EXPECT_EQ(engine::Random::NextUInt(), firstDraw);
    }
}

// One row of the table below: how the network and the viewer behave, and what must come of it.
struct ViewerCase {
    const char* Name;
    AdFormat Format;
    ViewerChoice Choice;
    bool RewardAfterDismissal;
    float DisplayFailRate;
    float ClickRate;
    // The complete list of callbacks after the show; the "loaded" before it has been cleared.
    std::vector<std::string> Expected;
    float HiddenAfterDisplay;  // real seconds; below 0 when it is never hidden
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SimulatedViewerTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(SimulatedViewerTest, CallsExactlyTheCallbacksOfTheViewersChoice) {
    const ViewerCase& c = GetParam();
    network.Settings().ViewerChoice = c.Choice;
    network.Settings().RewardAfterDismissal = c.RewardAfterDismissal;
    network.Settings().DisplayFailRate = c.DisplayFailRate;
    network.Settings().DisplayErrorCode = 55;
    network.Settings().ClickRate = c.ClickRate;
    // With the fixture's own recorder, all three formats are listened to, so a callback sent to
    // the wrong format is noticed at the end.
    AdCallbackRecorder interstitial{network.InterstitialCallbacks};
    AdCallbackRecorder rewardedInterstitial{network.RewardedInterstitialCallbacks};
    AdCallbackRecorder& recorder = c.Format == AdFormat::Interstitial ? interstitial
                                   : c.Format == AdFormat::Rewarded   ? rewarded
                                                                      : rewardedInterstitial;
    Initialize();
    Load(c.Format);
    // Drops the "loaded" entry, so that Expected begins with the show.
    recorder.Clear();

    Show(c.Format);
    EXPECT_TRUE(recorder.Texts().empty()) << "a callback from inside the call";
    // Longer than the longest course in the table, 5 seconds of ad and 0.25 until a late reward,
    // so a surplus callback would be seen too.
    StepSeconds(8.0f);
    EXPECT_EQ(recorder.Texts(), c.Expected);
    if (c.HiddenAfterDisplay >= 0.0f) {
        // Frames are discrete, so the time may be off by a few of them; three frames are 0.05 s.
        EXPECT_NEAR(recorder.TimeOf("hidden") - recorder.TimeOf("displayed"), c.HiddenAfterDisplay, 3 * kFrame);
    }
    // TimeOf() gives -1 when no reward came, as when the viewer closes early. There is no delay to
    // measure then, and the comparison with Expected has already ruled the reward out.
    if (c.RewardAfterDismissal && recorder.TimeOf(kReward) >= 0.0f) {
        EXPECT_NEAR(recorder.TimeOf(kReward) - recorder.TimeOf("hidden"), network.Settings().LateRewardDelay,
                    2 * kFrame);
    }
    EXPECT_FALSE(network.Showing().has_value());
    EXPECT_FALSE(network.IsRewardedAdReady(kUnit)) << "an ad is shown once";
    EXPECT_FALSE(network.IsInterstitialReady(kUnit));
    for (const AdCallbackRecorder* other : {&interstitial, &rewarded, &rewardedInterstitial}) {
        if (other != &recorder) {
            EXPECT_TRUE(other->Texts().empty()) << "another format's callbacks";
        }
    }
}

// After the name, format and choice, the values are the late reward flag, the display fail rate
// and the click rate. The last value is the time on screen: 5 seconds is AdDuration for a viewer
// who stays, 2 is CloseEarlyAfter for one who leaves, and -1 skips the check. The lambda turns
// Name into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Viewers, SimulatedViewerTest,
                         ::testing::Values(ViewerCase{"RewardedWatched",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::WatchToEnd,
                                                      false,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", kReward, "hidden"},
                                                      5.0f},
                                           ViewerCase{"RewardedClosedEarly",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::CloseEarly,
                                                      false,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", "hidden"},
                                                      2.0f},
                                           ViewerCase{"RewardedPaidAfterItsDismissal",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::WatchToEnd,
                                                      true,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", "hidden", kReward},
                                                      5.0f},
                                           ViewerCase{"RewardedClosedEarlyNeverPaysLate",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::CloseEarly,
                                                      true,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", "hidden"},
                                                      2.0f},
                                           ViewerCase{"RewardedFailingToDisplay",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::WatchToEnd,
                                                      false,
                                                      1.0f,
                                                      0.0f,
                                                      {"display failed 55"},
                                                      -1.0f},
                                           ViewerCase{"RewardedClicked",
                                                      AdFormat::Rewarded,
                                                      ViewerChoice::WatchToEnd,
                                                      false,
                                                      0.0f,
                                                      1.0f,
                                                      {"displayed", "clicked", kReward, "hidden"},
                                                      5.0f},
                                           ViewerCase{"InterstitialWatched",
                                                      AdFormat::Interstitial,
                                                      ViewerChoice::WatchToEnd,
                                                      false,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", "hidden"},
                                                      5.0f},
                                           ViewerCase{"InterstitialClosedEarly",
                                                      AdFormat::Interstitial,
                                                      ViewerChoice::CloseEarly,
                                                      false,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", "hidden"},
                                                      2.0f},
                                           ViewerCase{"RewardedInterstitialWatched",
                                                      AdFormat::RewardedInterstitial,
                                                      ViewerChoice::WatchToEnd,
                                                      false,
                                                      0.0f,
                                                      0.0f,
                                                      {"displayed", kReward, "hidden"},
                                                      5.0f}),
                         [](const ::testing::TestParamInfo<ViewerCase>& info) { return std::string(info.param.Name); });

TEST_F(SimulatedAdNetworkTest, ShowingWithNothingLoadedOrOverAnotherAdFailsToDisplay) {
    Initialize();
    network.ShowRewardedAd(kUnit, "Double_RV");
    runner.Step(1);
    EXPECT_EQ(rewarded.Texts(),
              (std::vector<std::string>{"display failed " + std::to_string(AdErrorCode::AdNotReady)}));

    AdCallbackRecorder interstitial{network.InterstitialCallbacks};
    Load(AdFormat::Rewarded);
    // A unit and format of its own, so that an ad is ready here and the refusal below can only be
    // due to the one on screen.
    network.LoadInterstitial("inter-unit");
    StepSeconds(0.6f);
    rewarded.Clear();
    network.ShowRewardedAd(kUnit, "Double_RV");
    // Puts the rewarded ad on display before the interstitial is asked for.
    runner.Step(1);
    network.ShowInterstitial("inter-unit");
    runner.Step(1);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"displayed"}));
    EXPECT_EQ(
        interstitial.Texts(),
        (std::vector<std::string>{"loaded", "display failed " + std::to_string(AdErrorCode::FullscreenAdShowing)}));
    EXPECT_TRUE(network.IsInterstitialReady("inter-unit")) << "a refused show does not use the ad up";
}

TEST_F(SimulatedAdNetworkTest, APersonAtTheWindowWatchesTheCountdownAndCloses) {
    // Now the test plays the viewer: after the countdown the ad stays until Close() is called.
    network.SetInteractive(true);
    Initialize();
    Load(AdFormat::Rewarded);
    rewarded.Clear();
    network.ShowRewardedAd(kUnit, "Double_RV");
    ASSERT_TRUE(network.Showing().has_value());
    // The call itself fills Showing(), but the ad counts as displayed only from the next frame,
    // along with its callback.
    EXPECT_FALSE(network.Showing()->Displayed);
    runner.Step(1);
    ASSERT_TRUE(network.Showing()->Displayed);
    EXPECT_EQ(network.Showing()->Format, AdFormat::Rewarded);
    EXPECT_EQ(network.Showing()->Placement, "Double_RV");
    StepSeconds(2.0f);
    // Five seconds of ad less the two just stepped.
    EXPECT_NEAR(network.Showing()->SecondsLeft, 3.0f, 2 * kFrame);

    StepSeconds(3.0f + 2 * kFrame);
    // The reward comes with the end of the countdown and does not wait for the close.
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"displayed", kReward}));
    ASSERT_TRUE(network.Showing().has_value()) << "the ad waits for its close button";
    EXPECT_TRUE(network.Showing()->CountdownEnded);
    // Compared exactly, because the countdown has to stop at 0 and not run below it.
    EXPECT_EQ(network.Showing()->SecondsLeft, 0.0f);
    // However long the person waits, the ad does not close by itself.
    StepSeconds(10.0f);
    ASSERT_TRUE(network.Showing().has_value());

    network.Close();
    // Close() only asks; "hidden" follows in the next frame.
    EXPECT_EQ(rewarded.Texts().size(), 2u);
    runner.Step(1);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"displayed", kReward, "hidden"}));
    EXPECT_FALSE(network.Showing().has_value());
}

TEST_F(SimulatedAdNetworkTest, APersonWhoClosesBeforeTheEndIsNotPaid) {
    network.SetInteractive(true);
    Initialize();
    Load(AdFormat::Rewarded);
    rewarded.Clear();
    network.ShowRewardedAd(kUnit, "Revive_RV");
    // One second into an ad of five, so the countdown is still running at the close.
    StepSeconds(1.0f);
    network.Click();
    network.Close();
    // The second close must not produce a second "hidden".
    network.Close();
    // Goes well past the moment the countdown would have ended, so a reward paid regardless would
    // show up.
    StepSeconds(10.0f);
    EXPECT_EQ(rewarded.Texts(), (std::vector<std::string>{"displayed", "clicked", "hidden"}));
}

TEST_F(SimulatedAdNetworkTest, BannersAndMediumRectanglesKeepWhatTheWindowDraws) {
    Initialize();
    network.CreateBanner("banner", platform::AdScreenPosition::BottomCenter);
    network.SetBannerBackgroundColor("banner", engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    network.CreateMRec("mrec", platform::AdScreenPosition::TopLeft);
    ASSERT_NE(network.Banner("banner"), nullptr);
    // Creating a banner does not show it; that takes ShowBanner().
    EXPECT_FALSE(network.Banner("banner")->Visible);
    EXPECT_EQ(network.Banner("banner")->Position, platform::AdScreenPosition::BottomCenter);
    EXPECT_EQ(network.Banner("banner")->BackgroundColor, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    network.ShowBanner("banner");
    network.ShowMRec("mrec");
    EXPECT_TRUE(network.Banner("banner")->Visible);
    EXPECT_TRUE(network.MRec("mrec")->Visible);
    EXPECT_EQ(network.MRec("mrec")->Position, platform::AdScreenPosition::TopLeft);
    network.HideBanner("banner");
    network.HideMRec("mrec");
    EXPECT_FALSE(network.Banner("banner")->Visible);
    EXPECT_FALSE(network.MRec("mrec")->Visible);
    // Banners and medium rectangles are kept apart, so a banner's name finds nothing among the
    // rectangles.
    EXPECT_EQ(network.MRec("banner"), nullptr);

    // A name that was never created draws a warning and nothing else happens to the test.
    network.ShowBanner("missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SimulatedAds] The banner missing was never created"));
}

TEST(AdMediationTest, EachSceneHasOneSdkAndAFactoryMakesTheNextScenesOne) {
    engine::HeadlessRunner runner{kSeed};
    platform::AdMediation& sdk = platform::AdMediation::Of(runner.scene());
    // The same address twice: the first call makes the scene's network and later ones find it.
    EXPECT_EQ(&platform::AdMediation::Of(runner.scene()), &sdk);
    EXPECT_EQ(SimulatedAdNetwork::Of(runner.scene()), &sdk);

    // Applies to scenes that have no network yet; the one made above stays as it is. The unusual
    // fill rate marks what the factory made.
    platform::AdMediation::SetFactory([] {
        SimulatedAdsSettings settings;
        settings.FillRate = 0.25f;
        return std::make_unique<SimulatedAdNetwork>(settings);
    });
    engine::Scene other;
    SimulatedAdNetwork* made = SimulatedAdNetwork::Of(other);
    // Taken off before the checks, because a failing ASSERT returns at once and would leave the
    // factory in place for later tests.
    platform::AdMediation::SetFactory({});
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &sdk);
    EXPECT_EQ(made->Settings().FillRate, 0.25f);
    // Releasing takes the network out of the scene, which has no other system, so the list ends up
    // empty.
    platform::AdMediation::Release(other);
    EXPECT_TRUE(other.Systems().empty());
}

}  // namespace
