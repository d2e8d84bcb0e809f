/*
 * Steps a DumbellIdle frame by frame and checks the height range, the fixed x and z and the turn
 * it gives its object, then compares it with a second one that has a phase.
 */
#include "game/level/DumbellIdle.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DumbellIdleTest, ADumbbellTurnsSteadilyAndBobsAboutItsRestHeight) {
    engine::HeadlessRunner runner;
    engine::GameObject* view = runner.scene().CreateGameObject("View");
    view->transform().SetLocalPosition({2.0f, 0.4f, -1.0f});
    auto* idle = view->AddComponent<DumbellIdle>();
    idle->m_TurnSpeed = 90.0f;
    idle->m_BobHeight = 0.1f;
    idle->m_BobPeriod = 2.0f;

    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {  // one bob period
        runner.Step();
        const float y = view->transform().LocalPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        EXPECT_FLOAT_EQ(view->transform().LocalPosition().x, 2.0f);
        EXPECT_FLOAT_EQ(view->transform().LocalPosition().z, -1.0f);
    }
    // Rest height 0.4 plus and minus the bob of 0.1. The tolerance is there because the height is
    // sampled once a frame and may miss the exact peak.
    EXPECT_NEAR(highest, 0.5f, 0.002f);
    EXPECT_NEAR(lowest, 0.3f, 0.002f);
    // Two seconds at 90 degrees a second: half a turn, about up only.
    const engine::Vector3 forward = view->transform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);

    // A second one with its own phase is out of step with the first.
    engine::GameObject* other = runner.scene().CreateGameObject("Other");
    other->transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    auto* late = other->AddComponent<DumbellIdle>();
    late->m_TurnSpeed = 90.0f;
    late->m_Phase = 0.5f;
    runner.Step();
    // The first has turned about 181.5 degrees. Without a phase the second would stand near 1.5
    // degrees, and their forward x values, about -0.03 and 0.03, would be far less than 0.5 apart.
    EXPECT_GT(std::abs(other->transform().Forward().x - view->transform().Forward().x), 0.5f);
}

}  // namespace
