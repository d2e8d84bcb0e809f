/*
 * Checks that physics steps use the current fixed step length, that none run while time stands
 * still, and that a scene's physics world lives just as long as something needs it. A recorder
 * component samples speed and step length in each FixedUpdate, so that a test can compare
 * neighbouring readings. These tests step whole frames with the runner, since frames and the clock
 * are what they examine.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

namespace physics_test {
namespace {

using engine::PhysicsWorld;
using engine::Rigidbody;

// Notes the body's vertical speed and the step length at every physics step.
class StepRecorder : public engine::Component {
public:
    // Must be set before the first step, because FixedUpdate reads through it without a check.
    Rigidbody* Body = nullptr;
    std::vector<float> Speeds;
    std::vector<float> Steps;

protected:
    // Runs before the world moves in the same step, so the difference between readings i - 1 and i
    // belongs to the step length noted at i - 1.
    void FixedUpdate() override {
        Speeds.push_back(Body->Velocity().y);
        Steps.push_back(engine::Time::DeltaTime());
    }
};

using StepTest = PhysicsTestScene;

TEST_F(StepTest, EachStepFollowsTheCurrentStepLength) {
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 100.0f, 0.0f));
    auto* recorder = ball->gameObject().AddComponent<StepRecorder>();
    recorder->Body = ball;
    runner.Step(30);
    engine::Time::SetFixedDeltaTime(0.005f);  // slow motion shortens the step
    runner.Step(30);
    // Put back before the checks, so that a failed assertion cannot leave the short step set.
    engine::Time::SetFixedDeltaTime(0.02f);

    // Gravity adds g times the length of the step that ran between two readings.
    const std::vector<float>& speeds = recorder->Speeds;
    const std::vector<float>& steps = recorder->Steps;
    ASSERT_GT(speeds.size(), 30u);
    int shortSteps = 0;
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_NEAR(speeds[i - 1] - speeds[i], 9.81f * steps[i - 1], 1e-4f) << "step " << i;
        if (steps[i - 1] == 0.005f) ++shortSteps;
    }
    EXPECT_GT(shortSteps, 90) << "half a second of 0.005 s steps";
}

TEST_F(StepTest, NoStepRunsWhileTimeStandsStill) {
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 10.0f, 0.0f));
    runner.Step(1);
    engine::Time::SetTimeScale(0.0f);
    // StepPhysics would never return here, as it waits for the fixed clock to advance. The one
    // frame before the stop is shorter than a step, so the ball has not moved and can be compared
    // exactly.
    runner.Step(30);
    EXPECT_EQ(ball->Position().y, 10.0f);
}

TEST(PhysicsWorldLifetimeTest, TheWorldComesWithTheFirstPhysicsComponentAndGoesWithTheLast) {
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);

    GameObject* crate = scene.CreateGameObject("Crate");
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<Rigidbody>();
    GameObject* wall = scene.CreateGameObject("Wall");
    wall->AddComponent<engine::BoxCollider>();
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(&PhysicsWorld::Of(scene), world) << "one world per scene";
    EXPECT_EQ(std::count(scene.Systems().begin(), scene.Systems().end(), world), 1);
    runner.Step(3);

    scene.Destroy(crate);
    // The destroyed object's components are gone only after a frame, so the world is looked up
    // after one.
    runner.Step(1);
    EXPECT_EQ(PhysicsWorld::Find(scene), world) << "the wall still needs it";
    scene.Destroy(wall);
    runner.Step(1);
    EXPECT_EQ(PhysicsWorld::Find(scene), nullptr);
    // The old pointer is only compared as an address here; the world it pointed to no longer
    // exists.
    EXPECT_TRUE(std::find(scene.Systems().begin(), scene.Systems().end(), world) == scene.Systems().end());

    // And a new one comes when physics is needed again.
    scene.CreateGameObject("Ball")->AddComponent<engine::SphereCollider>();
    EXPECT_NE(PhysicsWorld::Find(scene), nullptr);
}

}  // namespace
}  // namespace physics_test
