/*
 * Checks when a request for an interstitial really puts one on screen, against a simulated network
 * and simulated time. Settings are changed before the managers start; then the tests move the
 * level or the clock, ask for an ad, and look at what the network shows and what analytics
 * recorded. The two pacing modes are covered first, then the cases where no ad is loaded or a
 * loaded one fails to display.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/storage/StorageManager.h"
#include "tests/framework/ads/AdsManagerFixture.h"

namespace {

using CopperleafSDK::AdSettingsEditor;
using CopperleafSDK::StorageManager;

class AdsManagerPacingTest : public brawl_tests::AdsManagerFixture {
protected:
    // Asks for an interstitial with a loaded one at hand; whether it went up. A shown one is
    // closed again, and the next one loaded.
    bool RequestInterstitial() {
        // This has to be an EXPECT: the fatal ASSERT macros return without a value and do not
        // compile in a function returning bool.
        EXPECT_TRUE(StepUntil([&] { return ads->IsInterestialReady(); }, 5.0f));
        ads->ConditionalShowInterestials();
        // Read before any frame is stepped, so the ad must go up within the request itself.
        const bool shown = network.Showing().has_value();
        if (shown) {
            runner.Step(1);
            network.Close();
            runner.Step(1);
            EXPECT_FALSE(network.Showing().has_value());
        }
        return shown;
    }
};

struct LevelPacingCase {
    const char* Name;
    int LevelInterval;
    std::vector<int> ShownAtLevels;  // of the levels 0 to 6
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class LevelPacingTest : public AdsManagerPacingTest, public ::testing::WithParamInterface<LevelPacingCase> {};

TEST_P(LevelPacingTest, ShowsOnTheLevelsOfTheIntervalWhateverTheTime) {
    Settings().InterestialDelayType = AdSettingsEditor::eInterstitial::LevelBased;
    Settings().LevelInterval = GetParam().LevelInterval;
    StartAds();
    std::vector<int> shownAt;
    std::vector<std::string> expectedReports;
    for (int level = 0; level <= 6; ++level) {
        StorageManager::SetCurrentLevel(level);
        if (RequestInterstitial()) shownAt.push_back(level);
    }
    EXPECT_EQ(shownAt, GetParam().ShownAtLevels);
    // The level is part of the reported placement, so a showing at level 2 reads "Interestials_2".
    for (int level : GetParam().ShownAtLevels)
        expectedReports.push_back("InterstitialShowing Interestials_" + std::to_string(level));
    EXPECT_EQ(analytics->Reports, expectedReports);
    // Matches dismissals to showings, so an ad left open or closed twice is noticed.
    EXPECT_EQ(log.Count("Interstitial dismissed"), static_cast<int>(shownAt.size()));
}

// An interval of 3 shows at multiples of 3, level 0 included: 0, 3, 6. Intervals below 1 must act
// as 1.
INSTANTIATE_TEST_SUITE_P(Intervals, LevelPacingTest,
                         ::testing::Values(LevelPacingCase{"EverySecondLevel", 2, {0, 2, 4, 6}},
                                           LevelPacingCase{"EveryThirdLevel", 3, {0, 3, 6}},
                                           LevelPacingCase{"EveryLevel", 1, {0, 1, 2, 3, 4, 5, 6}},
                                           LevelPacingCase{"ZeroCountsAsEveryLevel", 0, {0, 1, 2, 3, 4, 5, 6}},
                                           LevelPacingCase{"BelowZeroCountsAsEveryLevel", -3, {0, 1, 2, 3, 4, 5, 6}}),
                         [](const ::testing::TestParamInfo<LevelPacingCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold only letters and digits.
                             return std::string(info.param.Name);
                         });

TEST_F(AdsManagerPacingTest, TimePacingWaitsItsIntervalFromTheStartAndFromEachShownOne) {
    Settings().InterestialDelayType = AdSettingsEditor::eInterstitial::TimeBased;
    Settings().TimeInterval = 300.0f;
    StartAds();
    // The level has no say in time pacing; it is set so that the reports have a known suffix.
    StorageManager::SetCurrentLevel(4);
    ASSERT_TRUE(StepUntil([] { return engine::Time::GameTime() >= 299.0f; }, 400.0f));
    EXPECT_FALSE(RequestInterstitial());
    ASSERT_TRUE(StepUntil([] { return engine::Time::GameTime() >= 300.0f; }, 2.0f));
    // Taken before the request, which steps two more frames to close the ad. The next interval is
    // therefore measured from the showing, not from the dismissal.
    const float firstShownAt = engine::Time::GameTime();
    EXPECT_TRUE(RequestInterstitial());

    ASSERT_TRUE(StepUntil([&] { return engine::Time::GameTime() - firstShownAt >= 299.0f; }, 400.0f));
    EXPECT_FALSE(RequestInterstitial());
    ASSERT_TRUE(StepUntil([&] { return engine::Time::GameTime() - firstShownAt >= 300.0f; }, 2.0f));
    EXPECT_TRUE(RequestInterstitial());
    EXPECT_EQ(analytics->Reports,
              (std::vector<std::string>{"InterstitialShowing Interestials_4", "InterstitialShowing Interestials_4"}));
}

TEST_F(AdsManagerPacingTest, NoRequestShowsAnythingWhileNoInterstitialIsLoaded) {
    Settings().InterestialDelayType = AdSettingsEditor::eInterstitial::LevelBased;
    // With nothing filling, rewarded loads would fail as well and add their own reports to the
    // list compared below.
    Settings().EnableRewardedAd = false;
    network.Settings().FillRate = 0.0f;
    StartAds();
    ads->ConditionalShowInterestials();
    EXPECT_FALSE(network.Showing().has_value());
    // Only the first failed load is reported: the start lasts about 1.5 s, less than the 2 s
    // before a retry, and the refused request adds nothing.
    EXPECT_EQ(analytics->Reports, (std::vector<std::string>{"InterstitialFailed Interestials_0"}));

    // Asked for directly, it still reports the showing, with nothing to show.
    ads->ShowInterstitial();
    EXPECT_FALSE(network.Showing().has_value());
    EXPECT_EQ(analytics->Reports.back(), "InterstitialShowing Interestials_0");
}

TEST_F(AdsManagerPacingTest, AnInterstitialThatCannotBeDisplayedIsLoadedAgain) {
    Settings().InterestialDelayType = AdSettingsEditor::eInterstitial::LevelBased;
    StartAds();
    // Set only after the start, so that an interstitial is already loaded and it is the display
    // that fails.
    network.Settings().DisplayFailRate = 1.0f;
    network.Settings().DisplayErrorCode = 55;
    const std::size_t loadsBefore = network.LoadRequests().size();
    ads->ConditionalShowInterestials();
    runner.Step(1);
    EXPECT_TRUE(log.Contains("Interstitial failed to display with error code: 55"));
    ASSERT_EQ(network.LoadRequests().size(), loadsBefore + 1);
    EXPECT_EQ(network.LoadRequests().back().Format, platform::AdFormat::Interstitial);
    // One second covers the 0.5 s load latency of the fixture.
    StepSeconds(1.0f);
    EXPECT_TRUE(ads->IsInterestialReady());
}

}  // namespace
