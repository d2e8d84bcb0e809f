/*
 * Plays whole levels with the autopilot steering and checks where the player, the bot and the game
 * flow end up. Each test sets its configuration first, then calls Start to build an arena and
 * begin play. RunUntil steps frames from there until a goal is met or a limit of game time passes.
 */
#include "tests/game/input/AutopilotWorld.h"

#include "engine/core/Time.h"
#include "framework/flow/eGameState.h"
#include "framework/input/ScriptedScreenControls.h"

#include <algorithm>
#include <functional>

namespace autopilot_tests {
namespace {

using CopperleafSDK::eGameState;

// The autopilot installed as the scene's input source, working the input manager's joystick and
// action button through the scripted controls, while the level plays frame by frame.
class AutopilotPlayTest : public AutopilotWorld {
protected:
    // A fatal failure in Play returns from here before the scene's input source is replaced, and
    // the tests wrap Start in the same way so that they stop too.
    void Start(const LevelTemplateData& i_Arena) {
        ASSERT_NO_FATAL_FAILURE(Play(i_Arena));
        m_Pilot = &static_cast<Autopilot&>(engine::Input::Of(scene()).AdoptSource(
            std::make_unique<Autopilot>(scene(), std::make_unique<CopperleafSDK::ScriptedScreenControls>())));
        flow().StartGame();
    }

    // Frames until i_Done or i_Seconds of game time; i_EachFrame runs after every frame.
    bool RunUntil(float i_Seconds, const std::function<bool()>& i_Done, const std::function<void()>& i_EachFrame = {}) {
        const float end = engine::Time::GameTime() + i_Seconds;
        while (engine::Time::GameTime() < end) {
            m_Runner.Step(1);
            // Measuring comes before the goal check, so the frame that ends the run is measured
            // too.
            if (i_EachFrame) i_EachFrame();
            if (i_Done()) return true;
        }
        return false;
    }

    Autopilot* m_Pilot = nullptr;
};

TEST_F(AutopilotPlayTest, CollectsTheDumbellsOfItsColourAndLeavesTheOthers) {
    HitsDoNotKill();
    HarmlessBots();
    ASSERT_NO_FATAL_FAILURE(Start(Field()));
    const std::vector<Dumbell*> mine = Dumbells(true);
    const std::vector<Dumbell*> others = Dumbells(false);
    // all_of is true for an empty list, so without this the run would end after one frame with
    // nothing collected.
    ASSERT_FALSE(mine.empty());

    auto collected = [](const Dumbell* i_Dumbell) { return Collected(*i_Dumbell); };
    const bool done = RunUntil(10.0f, [&] { return std::all_of(mine.begin(), mine.end(), collected); });

    EXPECT_TRUE(done);
    EXPECT_TRUE(std::none_of(others.begin(), others.end(), collected));
    EXPECT_FALSE(player().IsDead);
    EXPECT_EQ(flow().GameState(), eGameState::Playing);
}

TEST_F(AutopilotPlayTest, GoesToTheEdgeOfItsIslandButNeverIntoTheGap) {
    HarmlessBots();
    ASSERT_NO_FATAL_FAILURE(Start(Islands()));  // the bot, beaten by any hit, waits across the gap
    float nearest = 1e9f;
    // The floor's top is at height 0 and its edge at x = 4: below -0.5 the player has fallen, and
    // at x = 2.6 the distance is 1.4, near enough to pass. A good run lasts the full 8 seconds and
    // returns false.
    const bool fell = RunUntil(
        8.0f, [&] { return player().IsDead || player().transform().Position().y < -0.5f; },
        [&] { nearest = std::min(nearest, 4.0f - player().transform().Position().x); });

    const Vector3 at = player().transform().Position();
    EXPECT_FALSE(fell) << "at (" << at.x << ", " << at.z << ")";
    EXPECT_LT(nearest, 1.5f) << "it made for the bot";
    EXPECT_EQ(flow().GameState(), eGameState::Playing);
}

TEST_F(AutopilotPlayTest, KnocksOutASmallerBotWithAChargedPunch) {
    HitsDoNotKill();
    HarmlessBots();
    ASSERT_NO_FATAL_FAILURE(Start(Field()));
    // Inactive pickups count as collected, which leaves nothing to fetch; the ScaleUp calls then
    // make the player the bigger puncher that a knock-out needs.
    for (Dumbell* dumbell : Dumbells(true)) dumbell->transform().GetChild(0)->gameObject().SetActive(false);
    for (int i = 0; i < 3; ++i) player().ScaleUp();
    float charge = 0.0f;

    const bool knockedOut = RunUntil(6.0f, [&] { return bot().IsKnockedOut(); },
                                     [&] { charge = std::max(charge, player().PunchCharge()); });

    EXPECT_TRUE(knockedOut);
    EXPECT_FLOAT_EQ(charge, 1.0f) << "a knock-out that does not kill waits for a full charge";
    EXPECT_LT(player().TotalScale(), 0.381f) << "the punch cost the player a shrink";
}

TEST_F(AutopilotPlayTest, WinsAgainstABotThatFightsBack) {
    ASSERT_NO_FATAL_FAILURE(Start(Field()));
    // A loss would end the run as well, so the state is compared with Completed afterwards.
    const bool over = RunUntil(30.0f, [&] { return flow().GameState() != eGameState::Playing; });
    ASSERT_TRUE(over);
    EXPECT_EQ(flow().GameState(), eGameState::Completed);
    EXPECT_TRUE(bot().IsDead);
}

}  // namespace
}  // namespace autopilot_tests
