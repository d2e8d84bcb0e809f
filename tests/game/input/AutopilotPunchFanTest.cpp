#include "tests/game/fighters/CombatWorld.h"

#include "game/input/AutopilotPunchFan.h"

#include <cmath>
#include <ostream>

namespace fighter_tests {
namespace {

struct FanCase {
    const char* Name;
    float Degrees;   // of the target from the puncher's facing, positive toward its right
    float Distance;  // of the target's centre
    int LockRaycastStep;
    bool Hit;
};

void PrintTo(const FanCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

// The flat fan the autopilot times its punches by, against the rays a fighter really casts: a
// puncher facing 30 degrees, and one fighter of capsule radius 0.5 in front of it.
class AutopilotPunchFanTest : public CombatWorld, public testing::WithParamInterface<FanCase> {};

TEST_P(AutopilotPunchFanTest, CoversWhatTheRaysOfThePunchMeet) {
    const FanCase& c = GetParam();
    config().GamePlay.PlayerAttacks.LockRaycastStep = c.LockRaycastStep;
    Ground();
    constexpr float k_Yaw = 30.0f;
    Fighter* puncher = Make("Puncher", Vector3(0.0f));
    Face(*puncher, k_Yaw);
    const float yaw = (k_Yaw + c.Degrees) * engine::kDeg2Rad;
    Fighter* target = Make("Target", Vector3(std::sin(yaw), 0.0f, std::cos(yaw)) * c.Distance);
    Frames(1);

    const bool real = puncher->RaycastForAutoPunch();
    const bool flat = AutopilotPunchFan::Covers(puncher->transform().Position(), puncher->transform().Forward(),
                                                target->transform().Position(), 0.5f, puncher->AttackSettings());
    EXPECT_EQ(real, c.Hit) << "the rays";
    EXPECT_EQ(flat, c.Hit) << "the flat fan";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AutopilotPunchFanTest,
    testing::Values(FanCase{"AheadWithinRange", 0.0f, 3.3f, 5, true},
                    FanCase{"AheadBeyondRange", 0.0f, 3.7f, 5, false},
                    FanCase{"RightEdgeOfTheFan", 20.0f, 2.0f, 5, true},
                    FanCase{"LeftEdgeOfTheFan", -20.0f, 2.0f, 5, true},
                    FanCase{"OutsideTheFan", 35.0f, 2.0f, 5, false},
                    FanCase{"Behind", 180.0f, 2.0f, 5, false},
                    // Two rays at -15 and 15 degrees pass either side of a body straight ahead.
                    FanCase{"BetweenTwoRaysFar", 0.0f, 3.0f, 1, false},
                    FanCase{"BetweenTwoRaysNear", 0.0f, 1.5f, 1, true},
                    FanCase{"NoFanFindsNothing", 0.0f, 2.0f, 0, false}),
    [](const testing::TestParamInfo<FanCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace fighter_tests
