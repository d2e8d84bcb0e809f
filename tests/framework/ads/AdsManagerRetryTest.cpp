/*
 * Checks how failed ad loads are retried: the waits double from 2 s up to 64 s, stop at a maximum
 * number of attempts, and start over after a successful load. The simulated network is set to fill
 * nothing and records its load requests with their times. The tests run simulated seconds, turn
 * those times into gaps and compare them with the expected waits, along with logs, reports and
 * announcements.
 */
#include "framework/ads/AdsManager.h"

#include "platform/ads/AdFormat.h"
#include "tests/framework/ads/AdsManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CopperleafSDK::AdsManagerBase;
using platform::AdFormat;

// Counts the rewarded-availability announcements.
struct AvailabilityCounter {
    int Count = 0;
    void OnChange() { ++Count; }
};

class AdsManagerRetryTest : public brawl_tests::AdsManagerFixture {
protected:
    // The base SetUp must run first because it overwrites the network settings as a whole. With no
    // load latency, a failure comes at once and the gap between two requests is the retry wait
    // alone.
    void SetUp() override {
        AdsManagerFixture::SetUp();
        network.Settings().FillRate = 0.0f;
        network.Settings().LoadLatency = 0.0f;
    }

    std::vector<float> RequestTimes(AdFormat i_Format) const {
        std::vector<float> times;
        for (const platform::AdLoadRequest& request : network.LoadRequests()) {
            if (request.Format == i_Format) times.push_back(request.Time);
        }
        return times;
    }
    // The waits between one load and the next.
    std::vector<float> Gaps(AdFormat i_Format) const {
        const std::vector<float> times = RequestTimes(i_Format);
        std::vector<float> gaps;
        // Requests at 1, 3 and 7 s give gaps of 2 and 4. Fewer than two requests give none.
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }
    static void ExpectGaps(const std::vector<float>& i_Gaps, const std::vector<float>& i_Expected) {
        // Only the leading gaps are compared, and further ones are allowed. The ASSERT leaves just
        // this helper, not the calling test, but keeps the loop from reading past the end.
        ASSERT_GE(i_Gaps.size(), i_Expected.size());
        for (std::size_t i = 0; i < i_Expected.size(); ++i) {
            // Requests fall on frame boundaries, hence the tolerance of two frames.
            EXPECT_NEAR(i_Gaps[i], i_Expected[i], 2 * kFrame) << "gap " << i;
        }
    }
};

TEST_F(AdsManagerRetryTest, RewardedLoadsBackOffByPowersOfTwoUpTo64Seconds) {
    Settings().EnableInterstitials = false;
    Settings().RewardedAdMaxRetry = 100;
    AvailabilityCounter availability;
    // Added before the start so that the very first failure is counted too.
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(&availability, &AvailabilityCounter::OnChange);
    StartAds();
    StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 1);
    ExpectGaps(Gaps(AdFormat::Rewarded), {2, 4, 8, 16, 32, 64, 64, 64});
    const int failures = static_cast<int>(RequestTimes(AdFormat::Rewarded).size());
    // The first load plus eight retries. The waits add up to 254 s, and the extra second is far
    // too short for the next one.
    EXPECT_EQ(failures, 9);
    EXPECT_EQ(log.Count("Rewarded ad failed to load with error code: 204"), failures);
    EXPECT_EQ(availability.Count, failures);
    // No request was made yet, so the failures carry no placement.
    EXPECT_EQ(analytics->Reports, std::vector<std::string>(failures, "RewardFailed "));
    // The event is static and outlives this local counter, which is destroyed before TearDown
    // clears the events.
    AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(&availability, &AvailabilityCounter::OnChange);
}

TEST_F(AdsManagerRetryTest, TheDefaultMaximumsStopTheRetriesForTheRestOfTheRun) {
    StartAds();
    StepSeconds(300.0f);
    // The maximum counts the first load as well: 2 allows one retry, and 5 allows four.
    EXPECT_EQ(RequestTimes(AdFormat::Interstitial).size(), 2u) << "one retry";
    ExpectGaps(Gaps(AdFormat::Interstitial), {2});
    EXPECT_EQ(RequestTimes(AdFormat::Rewarded).size(), 5u) << "four retries";
    ExpectGaps(Gaps(AdFormat::Rewarded), {2, 4, 8, 16});
    EXPECT_EQ(log.Count("Interstitial failed to load with error code: 204"), 2);
    EXPECT_EQ(std::count(analytics->Reports.begin(), analytics->Reports.end(), "InterstitialFailed Interestials_0"), 2);
    EXPECT_FALSE(ads->IsInterestialReady());
    EXPECT_FALSE(ads->IsRewardVideoLoaded());
}

TEST_F(AdsManagerRetryTest, ANetworkThatNeverFillsKeepsTheRewardedInterstitialRetryingAndNeverShows) {
    // The rewarded interstitial gets no maximum here, unlike the other two formats, whose limits
    // are raised out of reach.
    Settings().EnableRewardedInterstitialAd = true;
    Settings().RewardedAdMaxRetry = 1000;
    Settings().InterestialsMaxRetry = 1000;
    Settings().InterestialDelayType = CopperleafSDK::AdSettingsEditor::eInterstitial::LevelBased;
    StartAds();
    int callbacks = 0;
    for (int minute = 0; minute < 10; ++minute) {
        StepSeconds(60.0f);
        ads->ShowRewardVideo([&] { ++callbacks; }, [&] { ++callbacks; }, [&] { ++callbacks; }, [&] { ++callbacks; },
                             "Shop_Unlock");
        ads->ConditionalShowInterestials();
        ads->ShowRewardedInterstitialAd();
        EXPECT_FALSE(network.Showing().has_value());
        EXPECT_FALSE(ads->IsRewardVideoLoaded());
    }
    StepSeconds(5.0f);
    // None of the four callbacks may run when no ad could be shown, not even one for failure or
    // closing.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(log.Count("Reward AD not ready"), 10);
    EXPECT_EQ(log.Count(" Rewarded InterstitialAd Ad not ready"), 10);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial}) {
        const std::vector<float> gaps = Gaps(format);
        ExpectGaps(gaps, {2, 4, 8, 16, 32, 64, 64});
        // Index 5 is the sixth wait, 2 to the power of 6, where the cap of 64 s is reached; every
        // later gap must stay there.
        for (std::size_t i = 5; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], 64.0f, 2 * kFrame) << ToString(format);
        // Ten minutes and 5 s were stepped, so with waits of 64 s the last request must lie within
        // the final 64 s, give or take one.
        EXPECT_GT(RequestTimes(format).back(), 605.0f - 64.0f - 1.0f) << ToString(format) << " stopped retrying";
    }
    EXPECT_TRUE(log.Contains("Rewarded interstitial ad failed to load with error code: 204"));
}

TEST_F(AdsManagerRetryTest, ASuccessfulLoadStartsTheBackOffAgain) {
    Settings().EnableInterstitials = false;
    Settings().RewardedAdMaxRetry = 100;
    StartAds();
    // The third request comes after waits of 2 and 4 s, which leaves the 8 s wait running when the
    // fill rate changes.
    ASSERT_TRUE(StepUntil([&] { return RequestTimes(AdFormat::Rewarded).size() == 3; }, 10.0f));
    network.Settings().FillRate = 1.0f;  // the retry after 8 s fills
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardVideoLoaded(); }, 10.0f));
    // Turned off again before the ad is closed, so that the load following the dismissal fails.
    network.Settings().FillRate = 0.0f;
    ads->ShowRewardVideo({}, {}, "Double_RV");
    runner.Step(1);
    network.Close();
    runner.Step(1);  // dismissed: the next load is asked for at once, and fails
    const std::size_t loads = RequestTimes(AdFormat::Rewarded).size();
    StepSeconds(3.0f);
    // Three seconds hold the 2 s retry but not the one 4 s after it. Without the restart the wait
    // would have been 16 s and no request would have come.
    ASSERT_EQ(RequestTimes(AdFormat::Rewarded).size(), loads + 1);
    EXPECT_NEAR(Gaps(AdFormat::Rewarded).back(), 2.0f, 2 * kFrame);
}

}  // namespace
