/*
 * Checks how a FloorGrid sorts points into floor, obstacle and gap, and when it remembers an
 * answer. The small tests use the boxes of BoxArena, where the right answer follows from the box
 * sizes. The last suite builds the shipped arenas and compares the grid that each Level holds with
 * downward rays, leaving out points near an edge.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/fighters/eTags.h"
#include "game/level/FloorGrid.h"
#include "game/level/Level.h"
#include "game/scene/Layers.h"
#include "game/scene/LevelTemplates.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/game/level/BoxArena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using eCell = FloorGrid::eCell;

class FloorGridTest : public level_tests::BoxArena {};

// Name becomes the test's suffix, so it must be unique in the table and made of letters and
// digits.
struct CellCase {
    const char* Name;
    Vector3 Point;
    eCell Cell;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const CellCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class FloorGridCellTest : public FloorGridTest, public testing::WithParamInterface<CellCase> {};

// Every case runs in a fixture of its own with a freshly reset grid, so no answer comes from a
// cell that another case has learnt.
TEST_P(FloorGridCellTest, TellsFloorFromObstaclesAndGaps) { EXPECT_EQ(m_Grid.At(GetParam().Point), GetParam().Cell); }

// The first floor ends at x = 5 and the second begins at 9, so 7.1 is between them. The low tile
// spans 1.5 to 2.5 and rises just 0.2, yet counts as an obstacle.
INSTANTIATE_TEST_SUITE_P(
    Points, FloorGridCellTest,
    testing::Values(CellCase{"Floor", Vector3(0.1f, 0.0f, 0.1f), eCell::Floor},
                    CellCase{"SecondFloor", Vector3(12.1f, 0.0f, 0.1f), eCell::Floor},
                    CellCase{"Gap", Vector3(7.1f, 0.0f, 0.1f), eCell::Gap},
                    CellCase{"LowTileIsAnObstacle", Vector3(2.1f, 0.0f, 2.1f), eCell::Obstacle},
                    CellCase{"TallBoxIsAnObstacle", Vector3(-2.1f, 0.0f, -2.1f), eCell::Obstacle},
                    CellCase{"OutZoneWithinReachIsAGap", Vector3(0.1f, 0.0f, 20.1f), eCell::Gap},
                    CellCase{"BeyondTheGridIsCastToo", Vector3(40.0f, 0.0f, 0.0f), eCell::Gap},
                    CellCase{"FloorBeyondTheGrid", Vector3(12.1f, 0.0f, -0.1f), eCell::Floor},
                    // Cells below the origin are counted down: the point's cell, not the next one in.
                    CellCase{"JustPastTheFloorsLowXEdge", Vector3(-5.1f, 0.0f, 0.1f), eCell::Gap},
                    CellCase{"JustPastTheFloorsLowZEdge", Vector3(0.1f, 0.0f, -5.1f), eCell::Gap},
                    CellCase{"JustInsideTheFloorsLowEdges", Vector3(-4.9f, 0.0f, -4.9f), eCell::Floor}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.Name); });

// The plank covers x from 6.5 to 7.5 with its top at 0, which makes floor of a point that is
// otherwise in the gap.
TEST_F(FloorGridTest, LearnsAnArenaOnceUntilItIsReset) {
    engine::GameObject& plank = Box("Ground", "Plank", Vector3(7.0f, -0.5f, 0.0f), Vector3(1.0f, 1.0f, 1.0f));
    m_Runner.Step(1);
    EXPECT_EQ(m_Grid.At(Vector3(7.1f, 0.0f, 0.1f)), eCell::Floor);
    m_Runner.scene().Destroy(&plank);
    m_Runner.Step(1);
    // The plank is gone, so this answer can come only from the stored cell. After the reset below
    // the same point is looked up afresh.
    EXPECT_EQ(m_Grid.At(Vector3(7.1f, 0.0f, 0.1f)), eCell::Floor) << "known already";
    m_Grid.Reset(Vector3(0.0f));
    EXPECT_EQ(m_Grid.At(Vector3(7.1f, 0.0f, 0.1f)), eCell::Gap);
}

// Both points lie on the floor that is added in between, in different cells. An early look at the
// empty scene must not settle the rest of the grid, and no second Reset is called.
TEST(FloorGridEarlyTest, AGridAskedBeforeItsArenaIsBuiltFindsTheArenaLater) {
    engine::HeadlessRunner runner;
    FloorGrid grid(runner.scene());
    grid.Reset(Vector3(0.0f));
    EXPECT_EQ(grid.At(Vector3(3.1f, 0.0f, 0.1f)), eCell::Gap);
    engine::GameObject* floor = runner.scene().CreateGameObject("Floor");
    floor->SetLayer(Layers::k_Arena);
    floor->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10.0f, 1.0f, 10.0f));
    EXPECT_EQ(grid.At(Vector3(0.1f, 0.0f, 0.1f)), eCell::Floor);
}

// Each shipped arena read from the grid and by the ray the bots cast before it: the "Out" zone
// straight below a point. Near an edge a cell's centre speaks for points on both sides of it, so
// only points where the ray gives the same answer a cell away are compared.
class FloorGridShippedArenaTest : public testing::TestWithParam<std::string> {
protected:
    // The templates must be registered before the test instantiates one by name.
    void SetUp() override { LevelTemplates::RegisterAll(); }
    void TearDown() override { m_Runner.Shutdown(); }

    // Takes the first arena collider below height 1, so a floor above the zone hides it and gives
    // false, as does hitting nothing within 50 units. Each call reuses m_Hit.
    bool OutBelow(const Vector3& i_Point) {
        const Vector3 from(i_Point.x, 1.0f, i_Point.z);
        if (!engine::Physics::Raycast(m_Runner.scene(), from, -engine::kUp, 50.0f, k_ArenaMask, m_Hit)) return false;
        const engine::Collider* below = m_Hit.collider.Get();
        return below && below->gameObject().CompareTag(::ToString(eTags::Out));
    }

    static constexpr int k_ArenaMask = 1 << Layers::k_Arena;
    brawl_tests::ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::RaycastHit m_Hit;
};

// Samples the arena in a square of points and asks the ray at each point and at its eight
// neighbours one cell away. Where all nine agree, the grid must say Gap exactly when the ray finds
// the "Out" zone.
TEST_P(FloorGridShippedArenaTest, AnswersAsTheRaysDoAwayFromEdges) {
    engine::GameObject* arena = m_Runner.scene().Instantiate(GetParam());
    ASSERT_NE(arena, nullptr);
    m_Runner.Step(1);
    Level* level = arena->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    FloorGrid& grid = level->FloorGrid();

    const float near = FloorGrid::k_CellSize;
    const Vector3 aside[] = {Vector3(near, 0.0f, 0.0f), Vector3(-near, 0.0f, 0.0f), Vector3(0.0f, 0.0f, near),
                             Vector3(0.0f, 0.0f, -near), Vector3(near, 0.0f, near),  Vector3(-near, 0.0f, -near),
                             Vector3(near, 0.0f, -near), Vector3(-near, 0.0f, near)};
    // Index 0 counts compared points with no zone straight below, index 1 those with one.
    int gapsCompared[2] = {0, 0};
    // A step that is no multiple of the cell, so points fall everywhere in their cells.
    for (float x = -14.0f; x <= 14.0f; x += 0.37f) {
        // 76 samples along each axis, 5776 points for an arena.
        for (float z = -14.0f; z <= 14.0f; z += 0.37f) {
            const Vector3 point(x, 0.0f, z);
            const bool out = OutBelow(point);
            bool settled = true;
            // The first neighbour that disagrees ends the casting for this point, as the && skips
            // the later rays.
            for (const Vector3& offset : aside) settled = settled && OutBelow(point + offset) == out;
            if (settled) {
                // Floor and Obstacle both count as "not out" here, since the ray cannot tell them
                // apart.
                EXPECT_EQ(grid.At(point) == eCell::Gap, out) << GetParam() << " at (" << x << ", " << z << ")";
                ++gapsCompared[out ? 1 : 0];
            }
        }
    }
    // Each answer was met often enough for the comparison to mean something.
    EXPECT_GT(gapsCompared[0], 100);
    EXPECT_GT(gapsCompared[1], 100);
}

INSTANTIATE_TEST_SUITE_P(Arenas, FloorGridShippedArenaTest,
                         testing::Values("Square", "Octagon", "Cross", "Islands", "Ring"));

}  // namespace
