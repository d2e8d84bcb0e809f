#include "engine/app/HeadlessRunner.h"
#include "game/input/AutopilotEdgeProbe.h"
#include "game/input/AutopilotPlane.h"
#include "game/level/FloorGrid.h"
#include "tests/game/level/BoxArena.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Vector3;

class AutopilotEdgeProbeTest : public level_tests::BoxArena {
protected:
    AutopilotEdgeProbe m_Probe{m_Grid};
};

struct ClearanceCase {
    const char* Name;
    Vector3 From;
    Vector3 Direction;
    float Distance;
    float Margin;
    float Clearance;
};

void PrintTo(const ClearanceCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotEdgeProbeClearanceTest : public AutopilotEdgeProbeTest,
                                        public testing::WithParamInterface<ClearanceCase> {};

TEST_P(AutopilotEdgeProbeClearanceTest, MeasuresHowMuchOfTheWayStaysOverFloor) {
    const ClearanceCase& c = GetParam();
    EXPECT_NEAR(m_Probe.Clearance(c.From, c.Direction, c.Distance, c.Margin), c.Clearance, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AutopilotEdgeProbeClearanceTest,
    testing::Values(ClearanceCase{"OpenFloor", Vector3(0.0f), Vector3(-1.0f, 0.0f, 0.0f), 1.8f, 0.4f, 1.0f},
                    // Six samples 0.3 apart: the fourth, at x = 4.9, is over floor, the fifth not.
                    ClearanceCase{"TowardTheEdge", Vector3(3.7f, 0.0f, 0.5f), Vector3(1.0f, 0.0f, 0.0f), 1.8f, 0.4f,
                                  4.0f / 6.0f},
                    // Along the edge the body needs floor to its side as well.
                    ClearanceCase{"AlongTheEdgeTooNear", Vector3(0.0f, 0.0f, 4.75f), Vector3(1.0f, 0.0f, 0.0f), 1.2f,
                                  0.4f, 0.0f},
                    ClearanceCase{"AlongTheEdgeCentreOnly", Vector3(0.0f, 0.0f, 4.75f), Vector3(1.0f, 0.0f, 0.0f),
                                  1.2f, 0.0f, 1.0f},
                    // Samples at x = 0.8, 1.1 and 1.4 pass; the obstacle begins at 1.5.
                    ClearanceCase{"IntoAnObstacle", Vector3(0.5f, 0.0f, 2.1f), Vector3(1.0f, 0.0f, 0.0f), 1.8f, 0.4f,
                                  3.0f / 6.0f}),
    [](const testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.Name); });

TEST_F(AutopilotEdgeProbeTest, KeepsAClearWayAsItIs) {
    int side = 1;
    const Vector3 direction = m_Probe.SafeDirection(Vector3(0.0f, 0.0f, -3.0f), Vector3(1.0f, 0.0f, 0.0f), 1.8f, side);
    EXPECT_EQ(direction, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(side, 1);
}

struct TurnCase {
    const char* Name;
    Vector3 From;
    int Side;           // the side tried first
    float Turn;         // degrees from the desired +x
    int SideAfter;
};

void PrintTo(const TurnCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class AutopilotEdgeProbeTurnTest : public AutopilotEdgeProbeTest, public testing::WithParamInterface<TurnCase> {};

// Wanting to go on along +x toward the gap, the fighter turns just enough to stay over floor.
TEST_P(AutopilotEdgeProbeTurnTest, TurnsAwayFromTheGapToTheSideItKeeps) {
    const TurnCase& c = GetParam();
    int side = c.Side;
    const Vector3 direction = m_Probe.SafeDirection(c.From, Vector3(1.0f, 0.0f, 0.0f), 1.8f, side);
    const Vector3 expected = AutopilotPlane::Turn(Vector3(1.0f, 0.0f, 0.0f), c.Turn);
    EXPECT_NEAR(direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(direction.z, expected.z, 1e-5f);
    EXPECT_EQ(side, c.SideAfter);
    EXPECT_FLOAT_EQ(m_Probe.Clearance(c.From, direction, AutopilotEdgeProbe::k_DetourLookAhead), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AutopilotEdgeProbeTurnTest,
    testing::Values(
        // A positive turn takes +x toward -z.
        TurnCase{"ThePreferredSide", Vector3(4.0f, 0.0f, 0.0f), 1, 75.0f, 1},
        TurnCase{"TheOtherPreferredSide", Vector3(4.0f, 0.0f, 0.0f), -1, -75.0f, -1},
        // In the corner at +x +z only the turn toward -z is open: taken, and kept from then on.
        TurnCase{"TheOnlyOpenSide", Vector3(4.0f, 0.0f, 4.0f), -1, 75.0f, 1}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.Name); });

TEST_F(AutopilotEdgeProbeTest, WithNoRoomToSpareKeepsToWhereTheFloorGoesOn) {
    // A strip of floor too narrow for the body's margin, across the way it wants to go.
    Box("Ground", "Strip", Vector3(0.0f, -0.5f, 30.0f), Vector3(10.0f, 1.0f, 0.6f));
    m_Runner.Step(1);
    m_Grid.Reset(Vector3(0.0f, 0.0f, 30.0f));
    int side = 1;
    const Vector3 from(0.0f, 0.0f, 30.0f);
    const Vector3 direction = m_Probe.SafeDirection(from, Vector3(0.0f, 0.0f, 1.0f), 1.8f, side);
    EXPECT_FLOAT_EQ(m_Probe.Clearance(from, direction, AutopilotEdgeProbe::k_DetourLookAhead, 0.0f), 1.0f)
        << "(" << direction.x << ", " << direction.z << ")";
}

}  // namespace
