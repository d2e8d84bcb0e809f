#include "tests/game/input/AutopilotWorld.h"

#include "engine/core/Time.h"
#include "framework/flow/eGameState.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace autopilot_tests {
namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::eInputMode;

// What the autopilot does with the on-screen controls, poll by poll, while the test sets the
// fighters where it wants them. Nothing moves between polls: no frame is stepped.
class AutopilotTest : public AutopilotWorld {
protected:
    void SetUp() override {
        AutopilotWorld::SetUp();
        auto controls = std::make_unique<RecordingControls>();
        m_Controls = controls.get();
        m_Pilot = std::make_unique<Autopilot>(scene(), std::move(controls));
    }

    void TearDown() override {
        m_Pilot.reset();
        AutopilotWorld::TearDown();
    }

    void PlayField() {
        ASSERT_NO_FATAL_FAILURE(Play(Field()));
        flow().StartGame();
    }

    void Poll() { m_Pilot->Poll(engine::Input::Of(scene())); }

    Vector3 Held() const { return Steered(m_Controls->Direction); }

    // Every dumbbell out of the way, so the fighters are all there is to head for.
    void CollectAllDumbells() {
        for (const auto& dumbell : level()->m_Dumbells) dumbell->transform().GetChild(0)->gameObject().SetActive(false);
    }

    RecordingControls* m_Controls = nullptr;
    std::unique_ptr<Autopilot> m_Pilot;
};

TEST_F(AutopilotTest, LeavesTheControlsAloneUntilPlayStarts) {
    ASSERT_NO_FATAL_FAILURE(Play(Field()));
    Poll();
    Poll();
    EXPECT_TRUE(m_Controls->Calls.empty());
    flow().StartGame();
    Place(bot(), player().transform().Position() + Vector3(0.0f, 0.0f, 5.0f), 180.0f);
    Poll();
    EXPECT_EQ(m_Controls->Calls, (std::vector<std::string>{"action down", "hold"})) << "a bot near enough to charge";
}

struct StopCase {
    const char* Name;
    std::function<void(GameManager&, Player&)> Stop;
};

void PrintTo(const StopCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotStopTest : public AutopilotTest, public testing::WithParamInterface<StopCase> {};

TEST_P(AutopilotStopTest, LetsGoOfTheJoystickAndTheActionButtonOnce) {
    ASSERT_NO_FATAL_FAILURE(PlayField());
    Place(bot(), Vector3(0.0f, 0.0f, 1.0f), 180.0f);
    Poll();
    ASSERT_EQ(m_Controls->Presses(), (std::vector<std::string>{"action down"}));
    m_Controls->Calls.clear();

    GetParam().Stop(flow(), player());
    Poll();
    Poll();
    EXPECT_EQ(m_Controls->Calls, (std::vector<std::string>{"action up", "release"}));
}

INSTANTIATE_TEST_SUITE_P(
    WaysPlayStops, AutopilotStopTest,
    testing::Values(StopCase{"Paused", [](GameManager& flow, Player&) { flow.PauseGame(); }},
                    StopCase{"PlayerDied", [](GameManager&, Player& player) { player.Die(); }},
                    StopCase{"LevelCompleted", [](GameManager& flow, Player&) { flow.LevelCompleted(); }}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.Name); });

TEST_F(AutopilotTest, HeadsForTheNearestDumbellOfItsOwnColourOnly) {
    HitsDoNotKill();  // a bot of the same size cannot be beaten: dumbbells are all there is
    ASSERT_NO_FATAL_FAILURE(PlayField());
    const std::vector<Dumbell*> mine = Dumbells(true);
    const std::vector<Dumbell*> others = Dumbells(false);
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(others.size(), 1u);
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    others[0]->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    mine[0]->transform().SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
    mine[1]->transform().SetPosition(Vector3(0.0f, 0.0f, -5.0f));

    Poll();
    EXPECT_EQ(m_Pilot->Goal().Kind, AutopilotGoal::eKind::Dumbell);
    EXPECT_LT(DegreesBetween(Held(), Vector3(-1.0f, 0.0f, 0.0f)), 1.0f);

    mine[0]->transform().GetChild(0)->gameObject().SetActive(false);  // collected
    Poll();
    EXPECT_LT(DegreesBetween(Held(), Vector3(0.0f, 0.0f, -1.0f)), 1.0f);
}

struct GoalCase {
    const char* Name;
    bool HitsKill;
    int PlayerGrowth;  // growth steps of the player before the poll; six reach full size
    int BotGrowth;
    bool DumbellLeft;
    AutopilotGoal::eKind Goal;
};

void PrintTo(const GoalCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotGoalTest : public AutopilotTest, public testing::WithParamInterface<GoalCase> {};

// The player at the middle, its dumbbell 3 units to the left, the bot 5 units ahead.
TEST_P(AutopilotGoalTest, GoesForWhatItCanUse) {
    const GoalCase& c = GetParam();
    if (!c.HitsKill) HitsDoNotKill();
    ASSERT_NO_FATAL_FAILURE(PlayField());
    for (Dumbell* dumbell : Dumbells(false)) dumbell->transform().GetChild(0)->gameObject().SetActive(false);
    const std::vector<Dumbell*> mine = Dumbells(true);
    mine[0]->transform().GetChild(0)->gameObject().SetActive(false);
    mine[1]->transform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    mine[1]->transform().GetChild(0)->gameObject().SetActive(c.DumbellLeft);
    for (int i = 0; i < c.PlayerGrowth; ++i) player().ScaleUp();
    for (int i = 0; i < c.BotGrowth; ++i) bot().ScaleUp();
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    Place(bot(), Vector3(0.0f, 0.0f, 5.0f), 180.0f);

    Poll();

    EXPECT_EQ(m_Pilot->Goal().Kind, c.Goal);
    Vector3 toward(0.0f);
    if (c.Goal == AutopilotGoal::eKind::Dumbell) toward = Vector3(-1.0f, 0.0f, 0.0f);
    if (c.Goal == AutopilotGoal::eKind::Opponent || c.Goal == AutopilotGoal::eKind::Shove) {
        toward = Vector3(0.0f, 0.0f, 1.0f);
    }
    if (c.Goal == AutopilotGoal::eKind::None) toward = Vector3(0.0f, 0.0f, -1.0f);
    EXPECT_LT(DegreesBetween(Held(), toward), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, AutopilotGoalTest,
    testing::Values(
        // Any hit kills the bot: the fight is worth more than a dumbbell not twice as near.
        GoalCase{"HitsKillTheBotIsTheGoal", true, 0, 0, true, AutopilotGoal::eKind::Opponent},
        // Equal sizes only shove: grow first.
        GoalCase{"EqualSizesTheDumbellIsTheGoal", false, 0, 0, true, AutopilotGoal::eKind::Dumbell},
        GoalCase{"BiggerTheBotIsTheGoal", false, 1, 0, true, AutopilotGoal::eKind::Opponent},
        // At full size a dumbbell cannot be taken.
        GoalCase{"FullSizeTheBotIsTheGoal", false, 6, 0, true, AutopilotGoal::eKind::Opponent},
        // Nothing to grow on: shoves between equals may still push the bot off.
        GoalCase{"EqualSizesNoDumbellShovesTheBot", false, 0, 0, false, AutopilotGoal::eKind::Shove},
        // A bigger bot too: waiting for it would never end the level.
        GoalCase{"BiggerBotNoDumbellShovesTheBot", false, 0, 1, false, AutopilotGoal::eKind::Shove}),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.Name); });

struct IdleCase {
    const char* Name;
    Vector3 PlayerAt;  // the start spot is at (0, 0, -4)
    Vector3 Toward;    // zero: it stands
};

void PrintTo(const IdleCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotIdleTest : public AutopilotTest, public testing::WithParamInterface<IdleCase> {};

// Nothing to collect, and the bot falling off the arena.
TEST_P(AutopilotIdleTest, WithNothingToDoGoesBackToItsStartSpot) {
    const IdleCase& c = GetParam();
    HitsDoNotKill();
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    Place(player(), c.PlayerAt);
    Place(bot(), Vector3(4.0f, -3.0f, 3.0f));
    Poll();
    EXPECT_EQ(m_Pilot->Goal().Kind, AutopilotGoal::eKind::None);
    if (engine::math::Equal(c.Toward, Vector3(0.0f))) {
        EXPECT_EQ(m_Controls->Direction, Vector2(0.0f)) << "held, going nowhere";
        EXPECT_EQ(m_Controls->Calls, (std::vector<std::string>{"hold"})) << "still held";
    } else {
        EXPECT_LT(DegreesBetween(Held(), c.Toward), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, AutopilotIdleTest,
    testing::Values(IdleCase{"AwayWalksToTheStartSpot", Vector3(4.0f, 0.0f, 0.0f), Vector3(-1.0f, 0.0f, -1.0f)},
                    IdleCase{"AtTheStartSpotStands", Vector3(0.5f, 0.0f, -4.0f), Vector3(0.0f)}),
    [](const testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.Name); });

TEST_F(AutopilotTest, NeverHeadsIntoAGapOnTheWayToItsGoal) {
    ASSERT_NO_FATAL_FAILURE(Play(Islands()));
    flow().StartGame();
    // Near the edge of the first island, the bot straight across the gap.
    Place(player(), Vector3(3.2f, 0.0f, 0.0f), 90.0f);
    Place(bot(), Vector3(12.0f, 0.0f, 0.0f));

    Poll();

    ASSERT_EQ(m_Pilot->Goal().Opponent, &bot());
    const Vector3 held = Held();
    ASSERT_GT(glm::length(held), 0.5f);
    // Whatever it chose, a fighter walking it stays on its island for the next unit.
    const Vector3 ahead = player().transform().Position() + engine::math::Normalized(held);
    EXPECT_LT(ahead.x, 4.0f - AutopilotEdgeProbe::k_BodyMargin) << "held (" << held.x << ", " << held.z << ")";
    EXPECT_GT(DegreesBetween(held, Vector3(1.0f, 0.0f, 0.0f)), 20.0f);
}

TEST_F(AutopilotTest, PressesOnceAndLetsGoWhenABotStandsInItsPunchFan) {
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    Place(bot(), Vector3(0.0f, 0.0f, 6.0f), 180.0f);

    Poll();
    Poll();
    EXPECT_EQ(m_Controls->Presses(), (std::vector<std::string>{"action down"})) << "held, charging";

    player().StartChargingPunch();  // as the player does on the press
    Poll();
    EXPECT_EQ(m_Controls->Presses(), (std::vector<std::string>{"action down"})) << "out of reach: it keeps the charge";

    Place(bot(), Vector3(0.5f, 0.0f, 2.8f), 180.0f);
    Poll();
    EXPECT_EQ(m_Controls->Presses(), (std::vector<std::string>{"action down", "action up"}));
}

struct ChargeCase {
    const char* Name;
    bool FullCharge;
    Vector3 BotAt;        // straight ahead of the player, who walks toward it
    Vector3 BotVelocity;  // units per second, seen between two physics steps
    bool Released;
};

void PrintTo(const ChargeCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotChargeTest : public AutopilotTest, public testing::WithParamInterface<ChargeCase> {
protected:
    // Exactly one physics step later.
    void NextPhysicsStep() {
        const float before = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == before) m_Runner.Step(1);
    }
};

// When a hit knocks out but does not kill, a fuller charge flings further: it waits for a full
// charge unless the bot would be out of reach a moment after the impact.
TEST_P(AutopilotChargeTest, AKnockOutWaitsForAFullChargeUnlessTheBotIsGettingAway) {
    const ChargeCase& c = GetParam();
    HitsDoNotKill();
    HarmlessBots();
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    player().ScaleUp();  // bigger than the bot
    const Vector3 before = c.BotAt - c.BotVelocity * engine::Time::FixedDeltaTime();
    auto sight = [&](const Vector3& i_BotAt) {
        Place(player(), Vector3(0.0f));
        Place(bot(), i_BotAt, 180.0f);
        Poll();
    };
    sight(before);
    player().StartChargingPunch();
    if (c.FullCharge) {
        while (player().PunchCharge() < 1.0f) player().ChargingPunch();
    }
    NextPhysicsStep();
    sight(before);
    NextPhysicsStep();
    sight(c.BotAt);

    const std::vector<std::string> presses = m_Controls->Presses();
    const bool released = std::find(presses.begin(), presses.end(), "action up") != presses.end();
    EXPECT_EQ(released, c.Released);
}

INSTANTIATE_TEST_SUITE_P(
    Charges, AutopilotChargeTest,
    testing::Values(ChargeCase{"PartChargeBotStandingHolds", false, Vector3(0.0f, 0.0f, 2.5f), Vector3(0.0f), false},
                    ChargeCase{"FullChargeStrikes", true, Vector3(0.0f, 0.0f, 2.5f), Vector3(0.0f), true},
                    ChargeCase{"PartChargeBotGettingAwayStrikes", false, Vector3(0.0f, 0.0f, 1.8f),
                               Vector3(0.0f, 0.0f, 11.0f), true}),
    [](const testing::TestParamInfo<ChargeCase>& info) { return std::string(info.param.Name); });

struct ModeCase {
    const char* Name;
    eInputMode Mode;
    bool ChargePunch;
    std::vector<std::string> FirstPoll;   // the bot in the fan
    std::vector<std::string> SecondPoll;  // the same, the player punching now
};

void PrintTo(const ModeCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotModeTest : public AutopilotTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(AutopilotModeTest, StrikesTheWayTheInputModeWants) {
    const ModeCase& c = GetParam();
    config().Input.InputType = c.Mode;
    config().GamePlay.ChargePunch = c.ChargePunch;
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    Place(bot(), Vector3(0.0f, 0.0f, 2.5f), 180.0f);

    Poll();
    EXPECT_EQ(m_Controls->Calls, c.FirstPoll);
    m_Controls->Calls.clear();
    player().Punch();  // what the player does with a strike
    Poll();
    EXPECT_EQ(m_Controls->Calls, c.SecondPoll);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AutopilotModeTest,
    testing::Values(
        // A press strikes; the button comes up at the next poll, with no new press mid-punch.
        ModeCase{"ActionButtonWithoutCharge", eInputMode::ActionButton, false, {"action down", "hold"},
                 {"action up", "hold"}},
        // A release strikes, but only a held joystick can be let go of.
        ModeCase{"ReleaseToPunch", eInputMode::ReleaseToPunch, true, {"hold"}, {"hold"}},
        ModeCase{"AlwaysPunch", eInputMode::AlwaysPunch, true, {"hold"}, {"hold"}},
        ModeCase{"AutoPunch", eInputMode::AutoPunch, true, {"hold"}, {"hold"}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.Name); });

TEST_F(AutopilotTest, ReleaseToPunchLetsGoOfTheJoystickToStrikeAndHoldsItAgain) {
    config().Input.InputType = eInputMode::ReleaseToPunch;
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    Place(bot(), Vector3(0.0f, 0.0f, 6.0f), 180.0f);
    Poll();  // out of reach: held toward the bot
    Place(bot(), Vector3(0.0f, 0.0f, 2.5f), 180.0f);
    Poll();  // in the fan: let go
    Poll();  // held again; the next strike waits until the joystick is held
    EXPECT_EQ(m_Controls->Calls, (std::vector<std::string>{"hold", "release", "hold"}));
    EXPECT_LT(DegreesBetween(Held(), Vector3(0.0f, 0.0f, 1.0f)), 1.0f);
}

struct ThreatCase {
    const char* Name;
    float Distance;  // of the charging bot, straight ahead of the player
    float BotYaw;    // 180 faces the player
    float PlayerYaw; // 180 turns the player's fan away from the bot
    int Heading;     // -1 away from the bot, 0 standing, 1 toward it
};

void PrintTo(const ThreatCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotThreatTest : public AutopilotTest, public testing::WithParamInterface<ThreatCase> {};

TEST_P(AutopilotThreatTest, KeepsOutOfReachOfAPunchThatIsComing) {
    const ThreatCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    Place(player(), Vector3(0.0f, 0.0f, 0.0f), c.PlayerYaw);
    Place(bot(), Vector3(0.0f, 0.0f, c.Distance), c.BotYaw);
    bot().StartChargingPunch();

    Poll();

    const Vector3 held = Held();
    if (c.Heading == 0) {
        EXPECT_EQ(m_Controls->Direction, Vector2(0.0f));
    } else {
        ASSERT_GT(glm::length(held), 0.5f);
        EXPECT_GT(held.z * static_cast<float>(c.Heading), 0.5f) << "held (" << held.x << ", " << held.z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Threats, AutopilotThreatTest,
    testing::Values(ThreatCase{"WithinReachStepsBack", 3.0f, 180.0f, 180.0f, -1},
                    ThreatCase{"JustOutOfReachWaitsForTheSwing", 4.8f, 180.0f, 0.0f, 0},
                    ThreatCase{"FacingAwayIsNoThreat", 3.0f, 0.0f, 0.0f, 1}),
    [](const testing::TestParamInfo<ThreatCase>& info) { return std::string(info.param.Name); });

// A charged punch cuts a coming punch short; one already let go is dodged instead.
TEST_F(AutopilotTest, StrikesFirstAtACharge) {
    HitsDoNotKill();
    ASSERT_NO_FATAL_FAILURE(PlayField());
    CollectAllDumbells();
    for (int i = 0; i < 2; ++i) bot().ScaleUp();  // its hit would knock the player out; the player's only shoves
    Place(player(), Vector3(0.0f, 0.0f, 0.0f));
    Place(bot(), Vector3(0.0f, 0.0f, 3.0f), 180.0f);
    bot().StartChargingPunch();
    Poll();
    player().StartChargingPunch();
    Poll();
    EXPECT_EQ(m_Controls->Presses(), (std::vector<std::string>{"action down", "action up"}));
}

}  // namespace
}  // namespace autopilot_tests
