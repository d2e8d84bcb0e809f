/*
 * Checks that resetting the engine's global state undoes what a run changed in templates, physics
 * settings, time and the active scene. A first runner changes each of these and is reset while
 * still alive; after it is gone, a second reset and a new runner show that instance ids start
 * over.
 */
#include "engine/core/EngineContext.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using engine::EngineContext;

TEST(EngineContextTest, ResetLeavesNothingOfTheWorldBefore) {
    int firstId = 0;
    int matrixVersion = 0;
    {
        engine::HeadlessRunner runner;
        firstId = runner.scene().CreateGameObject("first")->GetInstanceID();
        engine::Templates::Register("Crate", [](engine::GameObject&) {});
        engine::Physics::SetGravity(engine::Vector3(0.0f, -1.0f, 0.0f));
        engine::Physics::IgnoreLayerCollision(3, 4);
        engine::Time::SetTimeScale(0.5f);
        // Moves the frame count away from 0, so that the check after the reset means something.
        runner.Step(3);
        // Unlike the frame count, this number must go on rising through a reset: put back to an
        // earlier value, it could equal one that a world has already seen.
        matrixVersion = engine::Physics::LayerMatrixVersion();

        EngineContext::Reset();

        EXPECT_EQ(engine::Scene::Active(), nullptr);
        EXPECT_FALSE(engine::Templates::Has("Crate"));
        EXPECT_EQ(engine::Physics::Gravity(), engine::Physics::kDefaultGravity);
        EXPECT_TRUE(engine::Physics::LayersCollide(3, 4));
        EXPECT_GT(engine::Physics::LayerMatrixVersion(), matrixVersion) << "worlds must see the matrix change";
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
    // The first runner's destructor has run since the last reset, so the state is cleared again
    // before a new runner is built.
    EngineContext::Reset();
    engine::HeadlessRunner again;
    EXPECT_EQ(again.scene().CreateGameObject("first again")->GetInstanceID(), firstId)
        << "instance ids count from the start again";
}

}  // namespace
