/*
 * Follows rewarded videos from request to outcome and checks which caller callbacks run, in what
 * order, and what is reported and logged. The network settings choose the outcome: watched, closed
 * early, failed to display, or rewarded only after the video has closed. The later tests cover
 * overlapping requests and late rewards, where the rule is that one reward leads to one payment.
 * The callbacks append to a shared list, so order and repetition show up in a single comparison.
 */
#include "framework/ads/AdsManager.h"

#include "engine/core/Time.h"
#include "tests/framework/ads/AdsManagerFixture.h"
#include "tests/platform/ads/AdCallbackRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::AdsManagerBase;
using platform::ViewerChoice;

class RewardVideoTest : public brawl_tests::AdsManagerFixture {
protected:
    // The name is copied into the closure, but the list is reached through the fixture, so the
    // callback may only run while the test is alive.
    std::function<void()> Record(std::string i_Name) {
        return [this, i_Name] { calls.push_back(i_Name); };
    }
    // The tag goes into all four names, so a test with two open requests can tell whose callback
    // ran.
    void RequestWithAllCallbacks(const std::string& i_Tag, const std::string& i_Placement) {
        ads->ShowRewardVideo(Record("success " + i_Tag), Record("fail " + i_Tag), Record("open " + i_Tag),
                             Record("close " + i_Tag), i_Placement);
    }

    std::vector<std::string> calls;
};

struct OutcomeCase {
    const char* Name;
    ViewerChoice Choice;
    float DisplayFailRate;
    float ClickRate;
    std::vector<std::string> Calls;
    std::vector<std::string> Reports;
    std::vector<std::string> Logs;
};

// The parameter comes in through WithParamInterface because RewardVideoTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class RewardVideoOutcomeTest : public RewardVideoTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardVideoOutcomeTest, CallsExactlyTheCallbacksOfItsOutcomeAndLoadsTheNextVideo) {
    const OutcomeCase& c = GetParam();
    network.Settings().ViewerChoice = c.Choice;
    network.Settings().DisplayFailRate = c.DisplayFailRate;
    network.Settings().DisplayErrorCode = 55;
    network.Settings().ClickRate = c.ClickRate;
    // The other default formats are off, so the exact log comparison below sees lines from the
    // rewarded video alone.
    Settings().EnableInterstitials = false;
    Settings().EnableBannerAd = false;
    StartAds();
    ASSERT_TRUE(ads->IsRewardVideoLoaded());
    // The first load has already logged its line, so start-up output is dropped before the
    // request.
    analytics->Reports.clear();
    log.Clear();

    RequestWithAllCallbacks("A", "Double_RV");
    EXPECT_FALSE(ads->IsRewardVideoLoaded()) << "the video on screen is used up";
    // Eight seconds is enough for the video, the wait for a late reward and the loading of the
    // next video.
    StepSeconds(8.0f);
    EXPECT_EQ(calls, c.Calls);
    EXPECT_EQ(analytics->Reports, c.Reports);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), c.Logs);
    EXPECT_TRUE(ads->IsRewardVideoLoaded());
}

// RewardSuccess is reported once the video is displayed, not when the reward arrives, so a video
// closed early has it too. The close callback belongs to the watched outcome: closing early gives
// open and then fail, and a display failure gives fail without open.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardVideoOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Watched", ViewerChoice::WatchToEnd, 0.0f, 0.0f,
                    {"open A", "success A", "close A"},
                    {"RewardClicked Double_RV", "RewardSuccess Double_RV"},
                    {"Showing Reward AD", "Rewarded ad displayed", "Rewarded ad received reward",
                     "Rewarded ad dismissed", "Rewarded ad loaded"}},
        OutcomeCase{"ClosedEarly", ViewerChoice::CloseEarly, 0.0f, 0.0f,
                    {"open A", "fail A"},
                    {"RewardClicked Double_RV", "RewardSuccess Double_RV"},
                    {"Showing Reward AD", "Rewarded ad displayed", "Rewarded ad dismissed", "Rewarded ad loaded"}},
        OutcomeCase{"FailedToDisplay", ViewerChoice::WatchToEnd, 1.0f, 0.0f,
                    {"fail A"},
                    {"RewardClicked Double_RV", "RewardFailed Double_RV"},
                    {"Showing Reward AD", "Rewarded ad failed to display with error code: 55", "Rewarded ad loaded"}},
        OutcomeCase{"WatchedAndClicked", ViewerChoice::WatchToEnd, 0.0f, 1.0f,
                    {"open A", "success A", "close A"},
                    {"RewardClicked Double_RV", "RewardSuccess Double_RV", "RewardClicked Double_RV"},
                    {"Showing Reward AD", "Rewarded ad displayed", "Rewarded ad clicked", "Rewarded ad received reward",
                     "Rewarded ad dismissed", "Rewarded ad loaded"}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.Name); });

TEST_F(RewardVideoTest, ARequestWithNothingLoadedCallsNothingAndReportsTheFailure) {
    // Nothing ever fills, so the load at start-up fails before anyone has asked for a video. That
    // failure accounts for the first report below, whose placement is empty.
    network.Settings().FillRate = 0.0f;
    Settings().EnableInterstitials = false;
    Settings().RewardedAdMaxRetry = 1;
    StartAds();
    ads->ShowRewardVideo(Record("success"), Record("fail"), "Revive_RV");
    StepSeconds(10.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("Reward AD not ready"));
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"RewardFailed ", "RewardFailed Revive_RV"}));
}

TEST_F(RewardVideoTest, ASecondRequestReplacesTheFirstsCallbacks) {
    Settings().EnableInterstitials = false;
    StartAds();
    RequestWithAllCallbacks("A", "Double_RV");
    runner.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"open A"}));
    // The first video is still playing, so this request is refused, yet its callbacks take over.
    // The reward of the running video therefore goes to B, and A hears neither success nor close.
    ads->ShowRewardVideo(Record("success B"), Record("fail B"), "Shop_Unlock");
    StepSeconds(8.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"open A", "success B"}));
    EXPECT_TRUE(log.Contains("Reward AD not ready")) << "the second found the first's video on screen";
    EXPECT_EQ(analytics->Reports.back(), "RewardFailed Shop_Unlock");
    EXPECT_EQ(AdsManagerBase::OnRewardVideoSuccess.Count(), 2) << "the empty handler and the second's";
}

TEST_F(RewardVideoTest, TheFailureOfAVideoClosedEarlyWaitsForALateReward) {
    network.Settings().ViewerChoice = ViewerChoice::CloseEarly;
    Settings().EnableInterstitials = false;
    StartAds();
    brawl_tests::AdCallbackRecorder sdk{network.RewardedCallbacks};
    // The negative start value makes the check below fail if the failure callback never runs.
    float failedAt = -1.0f;
    ads->ShowRewardVideo({}, [&] { failedAt = engine::Time::UnscaledTime(); }, "Double_RV");
    StepSeconds(4.0f);
    ASSERT_GE(sdk.TimeOf("hidden"), 0.0f);
    // Both times are taken while stepping in frames, so the difference may be off by up to two
    // frames.
    EXPECT_NEAR(failedAt - sdk.TimeOf("hidden"), AdsManagerBase::k_LateRewardWaitSeconds, 2 * kFrame);
}

TEST_F(RewardVideoTest, ANewRequestDuringTheWaitSettlesTheOldOneFirst) {
    network.Settings().ViewerChoice = ViewerChoice::CloseEarly;
    Settings().EnableInterstitials = false;
    StartAds();
    brawl_tests::AdCallbackRecorder sdk{network.RewardedCallbacks};
    RequestWithAllCallbacks("A", "Double_RV");
    // Stops as soon as the video is hidden, while the wait for a late reward is still running and
    // A has not yet been told of a failure.
    ASSERT_TRUE(StepUntil([&] { return sdk.TimeOf("hidden") >= 0.0f; }, 4.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"open A"}));
    // The new request ends that wait at once, so A's failure runs inside this call, before B's
    // callbacks could replace A's.
    RequestWithAllCallbacks("B", "Double_RV");
    EXPECT_EQ(calls, (std::vector<std::string>{"open A", "fail A"}));
    StepSeconds(2.0f);
    // The old wait does not fire a second time. B was not shown, and a request that is not shown
    // calls nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"open A", "fail A"}));
}

// A caller that pays in its success callback and asks again in its failure callback, as the
// completed screen does with its double-reward button.
class PayingCaller {
public:
    PayingCaller(CopperleafSDK::AdsManager& i_Ads, bool i_RetryWhenRewardFollows)
        : m_Ads(i_Ads), m_RetryWhenRewardFollows(i_RetryWhenRewardFollows) {}

    void Request() {
        // Both closures hold this object's address, so the caller has to outlive its open
        // requests.
        m_Ads.ShowRewardVideo([this] { Events.push_back("paid"); }, [this] { OnFailed(); }, "Double_RV");
    }

    std::vector<std::string> Events;
    int Retries = 0;

    int Payments() const { return static_cast<int>(std::count(Events.begin(), Events.end(), "paid")); }

private:
    void OnFailed() {
        // The flag is read first, inside the failure callback, because it is down again once the
        // late reward has been handled.
        const bool rewardFollows = m_Ads.IsRewardFollowing();
        Events.push_back(rewardFollows ? "failed, reward follows" : "failed");
        if (rewardFollows && !m_RetryWhenRewardFollows) return;
        // The cap ends the chain of requests if every retry fails in turn.
        if (Retries == 3) return;
        ++Retries;
        Request();
    }

    CopperleafSDK::AdsManager& m_Ads;
    bool m_RetryWhenRewardFollows;
};

class LateRewardTest : public RewardVideoTest {
protected:
    void SetUp() override {
        RewardVideoTest::SetUp();
        // The reward now arrives after the video has closed. Each test sets the delay to fall
        // inside or beyond the manager's wait.
        network.Settings().RewardAfterDismissal = true;
        Settings().EnableInterstitials = false;
    }
};

TEST_F(LateRewardTest, AFailureFollowedByItsRewardIsFlaggedAndTheCallerIsPaidOnce) {
    network.Settings().LateRewardDelay = 0.1f;
    StartAds();
    PayingCaller caller(*ads, false);
    caller.Request();
    StepSeconds(10.0f);
    // Even when the reward arrives within the wait, the failure callback runs first, with the flag
    // up, and the success callback follows.
    EXPECT_EQ(caller.Events, (std::vector<std::string>{"failed, reward follows", "paid"}));
    EXPECT_EQ(caller.Retries, 0);
    EXPECT_FALSE(ads->IsRewardFollowing());
}

TEST_F(LateRewardTest, ACallerThatRetriesAnywayIsStillPaidOnce) {
    network.Settings().LateRewardDelay = 0.1f;
    StartAds();
    PayingCaller caller(*ads, true);
    caller.Request();
    StepSeconds(10.0f);
    // The retry is made from inside the failure callback and finds no video ready. The reward
    // already on its way still pays just once.
    EXPECT_EQ(caller.Events, (std::vector<std::string>{"failed, reward follows", "paid"}));
    EXPECT_EQ(caller.Retries, 1);
    EXPECT_TRUE(log.Contains("Reward AD not ready"));
}

TEST_F(LateRewardTest, ARewardLaterThanTheWaitStillPaysOnce) {
    // One second is longer than the wait, so the failure comes without the flag and this caller
    // retries.
    network.Settings().LateRewardDelay = 1.0f;
    StartAds();
    // Set after StartAds(), so the first video loads at normal speed and only its successor is
    // slow.
    network.Settings().LoadLatency = 2.0f;  // the retry finds nothing loaded
    PayingCaller caller(*ads, false);
    caller.Request();
    StepSeconds(12.0f);
    EXPECT_EQ(caller.Events, (std::vector<std::string>{"failed", "paid"}));
    EXPECT_EQ(caller.Retries, 1);
}

TEST_F(LateRewardTest, ARetryThatShowsAnotherVideoIsNotPaidTwice) {
    network.Settings().LateRewardDelay = 1.0f;
    StartAds();
    network.Settings().LoadLatency = 0.0f;  // the retry finds the next video loaded
    PayingCaller caller(*ads, false);
    caller.Request();
    StepSeconds(20.0f);
    EXPECT_EQ(caller.Retries, 1);
    // Two videos are shown and the network grants two rewards, but only one of them may reach the
    // success callback.
    EXPECT_EQ(caller.Payments(), 1);
    EXPECT_EQ(log.Count("Rewarded ad displayed"), 2);
    EXPECT_EQ(log.Count("Rewarded ad received reward"), 2);
}

}  // namespace
