/*
 * Checks when resetting the game shows an interstitial ad: after a win or a final loss, each with
 * its own setting, but not from the welcome screen or after a declined revive. Each case lists
 * flow operations that Apply runs on a GameManager, while the ads fixture supplies the settings
 * and the analytics reports in which showings are counted.
 */
#include "game/level/GameManager.h"

#include "engine/assets/AssetOverrides.h"
#include "framework/core/AdSettingsEditor.h"
#include "tests/framework/ads/AdsManagerFixture.h"
#include "tests/framework/flow/FlowOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using brawl_tests::FlowOp;
using CopperleafSDK::AdSettingsEditor;

struct InterstitialCase {
    const char* Name;
    std::vector<FlowOp> Ops;  // from the welcome screen, ending in the reset
    bool OnCompleted;         // ShowInterestialsOnLevelCompleted
    bool OnFailed;            // ShowInterestialsOnLevelFailed
    int Shown;
};

// gtest finds this by argument-dependent lookup and prints the case's name in failures instead of
// the struct's bytes.
void PrintTo(const InterstitialCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

// The ads manager up with an interstitial loaded and pacing that lets every request through, so
// a showing reported means the reset asked for one.
class GameManagerInterstitialTest : public brawl_tests::AdsManagerFixture,
                                    public testing::WithParamInterface<InterstitialCase> {};

TEST_P(GameManagerInterstitialTest, AResetAsksForAnInterstitialOnlyAfterAWinOrALossForGood) {
    const InterstitialCase& c = GetParam();
    engine::AssetOverrides::Add("Levels.Levels", "[]");  // this layer has no level templates
    Settings().InterestialDelayType = AdSettingsEditor::eInterstitial::LevelBased;
    Settings().LevelInterval = 1;
    Settings().ShowInterestialsOnLevelCompleted = c.OnCompleted;
    Settings().ShowInterestialsOnLevelFailed = c.OnFailed;
    StartAds();
    // Without a loaded ad nothing could be shown, and the cases expecting 0 would pass for the
    // wrong reason.
    ASSERT_TRUE(ads->IsInterestialReady());
    auto* flow = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    runner.Step(1);

    for (FlowOp op : c.Ops) brawl_tests::Apply(*flow, op);

    const auto shown = std::count_if(analytics->Reports.begin(), analytics->Reports.end(), [](const std::string& r) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        return r.rfind("InterstitialShowing", 0) == 0;
    });
    EXPECT_EQ(shown, c.Shown);
}

// Lose calls GameOver(false) and LoseForGood calls GameOver(true); a reset after the first shows
// nothing even with both settings on. Each setting is turned off while the other stays on, so code
// that read the wrong one would show an ad and fail.
INSTANTIATE_TEST_SUITE_P(
    Resets, GameManagerInterstitialTest,
    testing::Values(
        InterstitialCase{"AfterAWin", {FlowOp::Start, FlowOp::Win, FlowOp::Reset}, true, true, 1},
        InterstitialCase{"AfterAWinWithThoseOff", {FlowOp::Start, FlowOp::Win, FlowOp::Reset}, false, true, 0},
        InterstitialCase{"AfterALossForGood", {FlowOp::Start, FlowOp::LoseForGood, FlowOp::Reset}, true, true, 1},
        InterstitialCase{"AfterALossForGoodWithThoseOff", {FlowOp::Start, FlowOp::LoseForGood, FlowOp::Reset}, true,
                         false, 0},
        InterstitialCase{"AfterADeclinedRevive", {FlowOp::Start, FlowOp::Lose, FlowOp::Reset}, true, true, 0},
        InterstitialCase{"FromTheWelcomeScreen", {FlowOp::Reset}, true, true, 0}),
    [](const testing::TestParamInfo<InterstitialCase>& info) { return std::string(info.param.Name); });

}  // namespace
