/*
 * Runs the rewarded interstitial format through a full showing, a refused request and a failed
 * display. Each path is judged by its log lines and by whether another load follows, and none of
 * them may report to analytics.
 */
#include "framework/ads/AdsManager.h"

#include "tests/framework/ads/AdsManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RewardedInterstitialTest : public brawl_tests::AdsManagerFixture {
protected:
    void SetUp() override {
        AdsManagerFixture::SetUp();
        // The other formats are off, so the exact log lists and the load count below belong to
        // this format alone.
        Settings().EnableInterstitials = false;
        Settings().EnableRewardedAd = false;
        Settings().EnableBannerAd = false;
        Settings().EnableRewardedInterstitialAd = true;
    }
};

TEST_F(RewardedInterstitialTest, PlaysLogsAndLoadsAgainWithoutReportingToAnalytics) {
    network.Settings().ClickRate = 1.0f;
    StartAds();
    log.Clear();
    ads->ShowRewardedInterstitialAd();
    StepSeconds(8.0f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Showing Rewarded InterstitialAd", "Rewarded interstitial ad displayed",
                                        "Rewarded interstitial ad clicked", "Rewarded interstitial ad received reward",
                                        "Rewarded interstitial ad dismissed", "Rewarded interstitial ad loaded"}));
    EXPECT_TRUE(analytics->Reports.empty());
}

TEST_F(RewardedInterstitialTest, NotReadyOrFailingToDisplayIsLoggedAndLoadedAgain) {
    StartAds();
    ads->ShowRewardedInterstitialAd();
    ads->ShowRewardedInterstitialAd();  // the one loaded is on screen
    EXPECT_TRUE(log.Contains(" Rewarded InterstitialAd Ad not ready"));
    // Lets the first one finish and its successor load, so the next request reaches the display
    // step and fails there.
    StepSeconds(8.0f);
    network.Settings().DisplayFailRate = 1.0f;
    network.Settings().DisplayErrorCode = 55;
    log.Clear();
    // Earlier loads are already in the list, so the check looks for one more than this count.
    const std::size_t loads = network.LoadRequests().size();
    ads->ShowRewardedInterstitialAd();
    // A single frame is enough for the failure and the new load request, but not for that load to
    // finish, so no loaded line appears below.
    runner.Step(1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Showing Rewarded InterstitialAd",
                                        "Rewarded interstitial ad failed to display with error code: 55"}));
    EXPECT_EQ(network.LoadRequests().size(), loads + 1);
    EXPECT_TRUE(analytics->Reports.empty());
}

}  // namespace
