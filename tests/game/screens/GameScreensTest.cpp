/*
 * Plays the game's screens through whole flows: from the welcome screen into a level, to a win or
 * a loss, through the reward or revive video, and back to the welcome screen. Tests press buttons
 * with Tap, let time pass with Seconds, and call flow() for what a fight would otherwise cause.
 * Results are read from the open screens and from the stored money and level. The ad network is
 * simulated, and its settings can be changed in the middle of a test to force a certain ending.
 * Waits are matched to delays in the screens and videos, so changing one of those can move a check
 * to the wrong side of an event.
 */
#include "tests/game/screens/ScreensWorld.h"

#include "engine/ui/Text.h"
#include "framework/flow/eGameState.h"
#include "framework/ui/CoinHolder.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/MoneyUpdater.h"
#include "game/screens/Screen_InGame.h"
#include "game/screens/Screen_LevelCompleted.h"
#include "game/screens/Screen_LevelFailedRevive.h"
#include "game/screens/Screen_Welcome.h"
#include "game/ui/FeedbackManager.h"

#include <functional>
#include <string>

namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::StorageManager;

class GameScreensTest : public brawl_tests::ScreensWorld {
protected:
    // From the welcome screen into play, then long enough for a rewarded video to load.
    void StartPlaying() {
        // Start has to come first. The tap goes through the real button, so the level begins the
        // way it does for a player.
        Tap(screen<Screen_Welcome>().m_TapToStart.Get());
        ASSERT_EQ(flow().GameState(), eGameState::Playing);
        Seconds(2.0f);
    }

    // The level is won and its completed screen shows, with "no thanks" offered.
    // Until the completed screen shows "no thanks" as well.
    void Win() {
        flow().LevelCompleted();
        const CopperleafSDK::GameConfig& config = *CopperleafSDK::GameConfig::Instance();
        // The completed screen opens after the first delay and offers "no thanks" after the
        // second, so the wait is their sum plus a tenth of a second to be clearly past both.
        Seconds(config.HUD.ShowLevelCompleteDelay + config.Menus.TimeToShowNoThanks + 0.1f);
        ASSERT_TRUE(Opened("Screen_LevelCompleted"));
    }

    Screen_LevelCompleted& Completed() { return screen<Screen_LevelCompleted>(); }
    std::string Offered() { return Completed().m_CoinGroup->m_CoinText->GetText(); }
};

TEST_F(GameScreensTest, ATapOnTheWelcomeScreenStartsTheLevel) {
    Start();
    ASSERT_TRUE(Opened("Screen_Welcome"));
    EXPECT_EQ(flow().GameState(), eGameState::Idle);
    Tap(screen<Screen_Welcome>().m_TapToStart.Get());
    EXPECT_EQ(flow().GameState(), eGameState::Playing);
    EXPECT_TRUE(Opened("Screen_InGame"));
    EXPECT_FALSE(Opened("Screen_Welcome"));
    EXPECT_EQ(m_Log.Count("OnTapToStart"), 1);
}

TEST_F(GameScreensTest, NoThanksCreditsTheRewardOnceAndLoadsTheNextLevel) {
    Start();
    StartPlaying();
    // At a scale of 0.2, a delay counted in game time would last five times as long, and the
    // screen would still be closed at the second check below.
    engine::Time::SetTimeScale(0.2f);  // a final knock-out's slow motion
    flow().LevelCompleted();
    EXPECT_FALSE(Opened("Screen_InGame")) << "the in-game screen goes at once";
    const float delay = CopperleafSDK::GameConfig::Instance()->HUD.ShowLevelCompleteDelay;
    // Stops 0.1 s short of the delay; the 0.2 s further down then ends 0.1 s past it. Together
    // they pin the opening to a narrow window.
    Seconds(delay - 0.1f);
    EXPECT_FALSE(Opened("Screen_LevelCompleted")) << "the delay is in real seconds";
    Seconds(0.2f);
    ASSERT_TRUE(Opened("Screen_LevelCompleted"));
    // Back to normal speed, so that the waits from here on mean the same in game time and in real
    // time.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Offered(), "100") << "the counter has advanced to 1: 90 + 1 x 10";
    engine::GameObject& noThanks = Completed().m_NoThanksButton->gameObject();
    EXPECT_FALSE(noThanks.ActiveSelf());
    // Added to the 0.1 s already gone since the screen opened, this outlasts the wait before "no
    // thanks" appears.
    Seconds(1.1f);
    ASSERT_TRUE(noThanks.ActiveSelf());

    // Three taps in a row, of which only the first may count. If the second were taken as well the
    // reward would be paid twice, and the third would start a video on top of it.
    Tap(Completed().m_NoThanksButton.Get());
    Tap(Completed().m_NoThanksButton.Get());
    Tap(Completed().m_DoubleRvButton.Get());
    EXPECT_GT(CopperleafSDK::HUDManager::Instance()->CoinsInFlight(), 0);
    EXPECT_EQ(StorageManager::PlayerMoney(), 0) << "the money comes with the coins";
    Seconds(3.0f);
    EXPECT_EQ(StorageManager::PlayerMoney(), 100);
    EXPECT_EQ(CopperleafSDK::HUDManager::Instance()->m_CoinUpdater->m_CoinText->GetText(), "100");
    Seconds(1.0f);
    // The stored level counts from 0 while the title counts from 1, so 1 here and "Level 2" below
    // are the same level.
    EXPECT_EQ(StorageManager::CurrentLevel(), 1);
    EXPECT_TRUE(Opened("Screen_Welcome")) << "the next level is loaded";
    EXPECT_EQ(CopperleafSDK::HUDManager::Instance()->m_LevelText->GetText(), "Level 2");
    // Checked once more after the next level has loaded, to show that loading it pays nothing
    // extra.
    EXPECT_EQ(StorageManager::PlayerMoney(), 100);
}

// One way the double-reward video can end. Network sets up the simulated ads for it, and Paid is
// the money expected at the end: 100 for the plain reward, 200 for the doubled one.
struct DoubleVideoCase {
    const char* Name;
    std::function<void(platform::SimulatedAdsSettings&)> Network;
    float TapNoThanksAfter;  // seconds after the double tap; below 0: never
    int Paid;
};

// GameScreensTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class DoubleVideoTest : public GameScreensTest, public testing::WithParamInterface<DoubleVideoCase> {};

// However the double-reward video ends, the reward is paid exactly once.
TEST_P(DoubleVideoTest, PaysOnce) {
    const DoubleVideoCase& c = GetParam();
    Start();
    StartPlaying();
    // Changed after StartPlaying has given a video time to load and before it is shown, so the
    // settings shape how the video ends.
    c.Network(ads().Settings());
    Win();
    ASSERT_TRUE(Completed().m_DoubleRvButton->Interactable()) << "a video is loaded";
    Tap(Completed().m_DoubleRvButton.Get());
    if (c.TapNoThanksAfter >= 0.0f) {
        Seconds(c.TapNoThanksAfter);
        Tap(Completed().m_NoThanksButton.Get());
    }
    // Long enough for the video, a late reward, the coins and the next level. A stored level of 1
    // then shows that the flow moved on once and not twice.
    Seconds(12.0f);
    EXPECT_EQ(StorageManager::PlayerMoney(), c.Paid);
    EXPECT_EQ(StorageManager::CurrentLevel(), 1);
}

// Watched to the end, the video pays 2 x 100 with no other tap. Closed early it pays nothing
// itself, so the tap on "no thanks" 3.5 s later has to find the screen usable again and collect
// the plain 100.
INSTANTIATE_TEST_SUITE_P(
    Endings, DoubleVideoTest,
    testing::Values(
        DoubleVideoCase{"Watched", [](platform::SimulatedAdsSettings&) {}, -1.0f, 200},
        DoubleVideoCase{"ClosedEarly",
                        [](platform::SimulatedAdsSettings& s) { s.ViewerChoice = platform::ViewerChoice::CloseEarly; },
                        3.5f, 100},
        DoubleVideoCase{"RewardJustAfterTheClose",
                        [](platform::SimulatedAdsSettings& s) {
                            // The reward arrives 0.1 s after the video closes and still has to pay
                            // 200, so the close alone must not be treated at once as a failure.
                            s.RewardAfterDismissal = true;
                            s.LateRewardDelay = 0.1f;
                        },
                        -1.0f, 200},
        DoubleVideoCase{"RewardAfterTheFailureAndThePlainReward",
                        [](platform::SimulatedAdsSettings& s) {
                            // Here the reward comes 1.5 s after the close, too late. The screen
                            // has given the video up, "no thanks" at 5.7 s has claimed the plain
                            // 100, and the late reward must add nothing to it.
                            s.RewardAfterDismissal = true;
                            s.LateRewardDelay = 1.5f;
                        },
                        5.7f, 100}),
    [](const testing::TestParamInfo<DoubleVideoCase>& info) { return std::string(info.param.Name); });

TEST_F(GameScreensTest, ADoubleClickWithNoVideoReadyArmsTheScreenAgain) {
    Start({"SimulatedAds.FillRate=0"});
    StartPlaying();
    Win();
    EXPECT_FALSE(Completed().m_DoubleRvButton->Interactable()) << "no video was loaded when it opened";
    // The handler is called directly because the button is not interactable. This stands for a
    // click that gets through although no video is ready.
    Completed().onDoubleRvClick();
    EXPECT_TRUE(Completed().CanClickButtons()) << "nothing will report back, so it is a failure";
    Tap(Completed().m_NoThanksButton.Get());
    Seconds(4.0f);
    EXPECT_EQ(StorageManager::PlayerMoney(), 100);
}

TEST_F(GameScreensTest, TheReviveVideoContinuesTheLevelAndNoThanksPlaysItAgain) {
    Start();
    StartPlaying();
    flow().GameOver(false);
    Seconds(1.1f);
    ASSERT_TRUE(Opened("Screen_LevelFailedRevive"));
    Tap(screen<Screen_LevelFailedRevive>().m_ReviveButton.Get());
    // Time for the whole video to play and its reward to arrive, after which the same level goes
    // on.
    Seconds(6.5f);
    EXPECT_EQ(flow().GameState(), eGameState::Playing);
    EXPECT_TRUE(Opened("Screen_InGame"));

    // A second loss in the same level offers the revive screen again, even though one revive has
    // been used.
    flow().GameOver(false);
    Seconds(1.1f);
    ASSERT_TRUE(Opened("Screen_LevelFailedRevive"));
    Tap(screen<Screen_LevelFailedRevive>().m_TapToRestartButton.Get());
    // Read without letting time pass: the restart happens within the tap itself.
    EXPECT_EQ(flow().GameState(), eGameState::Idle);
    EXPECT_EQ(StorageManager::CurrentLevel(), 0) << "the same level again";
    EXPECT_TRUE(Opened("Screen_Welcome"));
}

TEST_F(GameScreensTest, TheRewardGrowsWithTheStoredCounterUpToTheCap) {
    struct Case {
        int Counter;
        int Reward;
    };
    Start();
    // The reward is 90 + counter x 10, held between a floor and a cap. Counter 2 gives 110; 300
    // would give 3090 and is cut to 2600; -5 would give 40 and is raised to the base of 90.
    for (const Case& c : {Case{1, 100}, Case{2, 110}, Case{300, 2600}, Case{-5, 90}}) {
        EXPECT_EQ(Screen_LevelCompleted::RewardFor(c.Counter), c.Reward) << c.Counter;
    }
}

TEST_F(GameScreensTest, ACapBelowTheBaseRewardPaysTheBaseReward) {
    Start({"Levels.RevenueCap=50"});
    // Counter 7 would give 160 and the cap would cut that to 50, but the base reward wins over the
    // cap, so 90 is paid.
    EXPECT_EQ(Screen_LevelCompleted::RewardFor(7), 90);
}

TEST_F(GameScreensTest, TheInGameIndicatorsFollowThePlayer) {
    Start();
    StartPlaying();
    Screen_InGame& inGame = screen<Screen_InGame>();
    // Emptied so that the haptics count below covers only the charge updates made in this test.
    m_Log.Clear();
    inGame.UpdateChargeIndicator(0.5f);
    // Lighting a sprite takes some frames, so the colours are read after 15 of them.
    m_Runner.Step(15);
    EXPECT_EQ(inGame.m_ChargeSprites[0]->GetColor(), inGame.m_FilledColor);
    EXPECT_EQ(inGame.m_ChargeSprites[1]->GetColor(), inGame.m_FilledColor);
    EXPECT_EQ(inGame.m_ChargeSprites[2]->GetColor(), inGame.m_EmptyColor);
    // Going from 0.5 to 0.6 lights no further sprite. The two rumbles in the log are those of the
    // first two sprites, and an update that lights nothing adds none.
    inGame.UpdateChargeIndicator(0.6f);
    EXPECT_EQ(m_Log.Count("[Haptics] Selection: no game pad to rumble"), 2) << "each step lit is felt once";
    inGame.UpdateChargeIndicator(0.0f);
    EXPECT_EQ(inGame.m_ChargeSprites[0]->GetColor(), inGame.m_EmptyColor) << "greyed at once";

    inGame.UpdateMuscleIndicator(0.8f);
    m_Runner.Step(15);
    EXPECT_FLOAT_EQ(inGame.m_MuscleFill->FillAmount(), 0.8f);

    const int labels = static_cast<int>(inGame.m_PopupTexts.size());
    // One popup more than there are labels, so the last one has to reuse the first label. With 3
    // labels the texts run from "+0" to "+3", label 0 ends up showing "+3", and label 1 is next.
    for (int i = 0; i < labels + 1; ++i) inGame.PopupText(engine::Vector3(0.0f), "+" + std::to_string(i));
    EXPECT_EQ(inGame.CurrentIndex(), 1) << "the labels are used in turn";
    EXPECT_EQ(inGame.m_PopupTexts[0]->GetText(), "+" + std::to_string(labels));
}

class NoVideoTest : public GameScreensTest, public testing::WithParamInterface<bool> {};

// With no video to show, a video button says so, stays grey and still under a press, and comes
// back by itself once a video has loaded. The parameter: the revive screen, else the completed one.
TEST_P(NoVideoTest, AVideoButtonWithNoVideoSaysSoAndWakesWhenOneLoads) {
    const bool revive = GetParam();
    Start({"SimulatedAds.FillRate=0"});
    StartPlaying();
    if (revive) {
        flow().GameOver(false);
        Seconds(1.1f);
        ASSERT_TRUE(Opened("Screen_LevelFailedRevive"));
    } else {
        // An ASSERT that fails inside a helper ends only the helper. This wrapper makes it end the
        // test too, before the buttons of a screen that did not open are used.
        ASSERT_NO_FATAL_FAILURE(Win());
    }
    engine::Button* plain = revive ? screen<Screen_LevelFailedRevive>().m_ReviveButton.Get()
                                   : Completed().m_DoubleRvButton.Get();
    auto* button = dynamic_cast<CopperleafSDK::ExtendedButton*>(plain);
    ASSERT_NE(button, nullptr);
    // The caption is found by the name of its child object, so renaming that object breaks this
    // test.
    const engine::Transform* captionNode = button->transform().Find("NoVideo");
    ASSERT_NE(captionNode, nullptr);
    const engine::GameObject& caption = captionNode->gameObject();
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(caption.ActiveInHierarchy());
    EXPECT_EQ(caption.GetComponentInChildren<engine::Text>()->GetText(), "No video right now");

    const auto corners = button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so halfway between them is the middle of the
    // button.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Pressed and released by hand instead of with Tap, because the scale has to be read while the
    // pointer is still down.
    engine::Input::Of(scene()).PressPointer(0, engine::Vector2(centre.x, centre.y));
    Seconds(0.1f);
    EXPECT_EQ(button->transform().LocalScale(), engine::Vector3(1.0f)) << "no squash: nothing will happen";
    engine::Input::Of(scene()).ReleasePointer(0);
    Seconds(0.5f);
    EXPECT_FALSE(ads().Showing().has_value());

    // Only the network changes here. Nothing tells the button, so it has to notice by itself when
    // a later load succeeds.
    ads().Settings().FillRate = 1.0f;
    Seconds(20.0f);  // the next retry of the load
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(caption.ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, NoVideoTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Revive" : "DoubleReward");
                         });

// The prompt of a listed level waits until the completed screen's coins are all in the counter.
TEST_F(GameScreensTest, TheRatePromptOpensOnceTheRewardHasLanded) {
    Start({}, 3);
    StartPlaying();
    const engine::GameObject& prompt = *FeedbackManager::Instance()->m_RateUsCanvas.Get();
    flow().LevelCompleted();
    EXPECT_FALSE(prompt.ActiveInHierarchy()) << "not the instant the last bot falls";
    const CopperleafSDK::GameConfig& config = *CopperleafSDK::GameConfig::Instance();
    Seconds(config.HUD.ShowLevelCompleteDelay + config.Menus.TimeToShowNoThanks + 0.1f);
    ASSERT_TRUE(Opened("Screen_LevelCompleted"));
    EXPECT_FALSE(prompt.ActiveInHierarchy()) << "not over the reward";
    Tap(Completed().m_NoThanksButton.Get());
    // Winning moves the stored counter from 3 to 4, so the reward is 90 + 4 x 10 = 130.
    const int reward = Screen_LevelCompleted::RewardFor(4);
    // Looks for the prompt before each step while the money is still short, and remembers any
    // sighting. The loop ends on the frame the last coin pays in, so the final check wants the
    // prompt open on that very frame.
    bool early = false;
    for (int frame = 0; StorageManager::PlayerMoney() < reward; ++frame) {
        ASSERT_LT(frame, 600) << "the coins never all landed";
        early |= prompt.ActiveInHierarchy();
        m_Runner.Step(1);
    }
    EXPECT_FALSE(early) << "not while the coins fly";
    EXPECT_TRUE(prompt.ActiveInHierarchy()) << "as the last coin lands";
}

TEST_F(GameScreensTest, OutsideTheActionButtonModeTheButtonIsHidden) {
    Start({"Input.InputType=AlwaysPunch"});
    StartPlaying();
    const CopperleafSDK::ExtendedButton* action = screen<Screen_InGame>().m_ActionButton.Get();
    EXPECT_FALSE(action->gameObject().ActiveSelf());
    // One handler is on the button in any case. A count of 2 would mean the in-game screen had
    // hooked itself up to a button that is hidden in this mode.
    EXPECT_EQ(action->onDown.Count(), 1) << "no handler added";
}

}  // namespace
