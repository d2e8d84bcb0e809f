/*
 * Checks how moves requested through MovePosition and MoveRotation combine with gravity,
 * collisions, pushes and sleep. A request is made before or during a physics step and its result
 * is read after the step. Walking tests repeat the request from a component on each step, while
 * the others call the body directly between steps. Distances follow from the 0.02 s step, so the
 * expected numbers change with it.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/Rigidbody.h"


namespace physics_test {
namespace {

using engine::Rigidbody;

// Walks its body forward at a fixed speed each physics step, the way fighters move.
class Walker : public engine::Component {
public:
    // Must be set before the first physics step, since FixedUpdate dereferences it.
    Rigidbody* Body = nullptr;
    Vector3 Direction{1.0f, 0.0f, 0.0f};
    float Speed = 5.0f;

protected:
    void FixedUpdate() override {
        // The target starts from where the body is now, so a blocked walker does not build up a
        // lead to catch up on later. At speed 5 and a 0.02 s step it moves 0.1.
        Body->MovePosition(Body->Position() + Direction * Speed * engine::Time::DeltaTime());
    }
};

struct WalkCase {
    const char* Name;
    bool Kinematic;
    bool OnGround;
};

class WalkTest : public PhysicsTestScene, public ::testing::WithParamInterface<WalkCase> {
protected:
    Walker* MakeWalker(const Vector3& start) {
        GameObject* object = Object("Walker", start);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        auto* body = object->AddComponent<Rigidbody>();
        // Keeps the capsule upright, so that contact with the ground or a wall cannot tip it over.
        body->SetFreezeRotation(true);
        body->SetIsKinematic(GetParam().Kinematic);
        auto* walker = object->AddComponent<Walker>();
        walker->Body = body;
        return walker;
    }
};

TEST_P(WalkTest, MovingFiveUnitsPerSecondForOneSecondCoversFiveUnits) {
    if (GetParam().OnGround) Ground(0.0f);
    const float startY = GetParam().OnGround ? 0.0f : 10.0f;
    Walker* walker = MakeWalker(Vector3(0.0f, startY, 0.0f));
    // Without this the airborne walker would fall and miss the height check below.
    if (!GetParam().OnGround) walker->Body->SetUseGravity(false);
    StepPhysics(5);  // settle on the ground first
    // Read after settling because the walker is already moving: those five steps have carried it
    // about 0.5 along x.
    const Vector3 start = walker->transform().Position();

    StepPhysics(50);  // 1 s of 0.02 s steps

    const Vector3 end = walker->transform().Position();
    EXPECT_NEAR(end.x - start.x, 5.0f, 0.02f);
    EXPECT_NEAR(end.y, start.y, 0.01f);
    EXPECT_NEAR(end.z, start.z, 1e-4f);
}

TEST_P(WalkTest, ADynamicWalkerIsStoppedByAWallAKinematicOneIsNot) {
    Ground(0.0f);
    StaticBox("Wall", Vector3(3.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 4.0f));  // near face at x = 2.8
    Walker* walker = MakeWalker(Vector3(0.0f));
    StepPhysics(50);
    const float x = walker->transform().Position().x;
    if (GetParam().Kinematic) {
        // Unhindered, 50 steps of 0.1 reach x = 5, well past the wall's far face at 3.2.
        EXPECT_GT(x, 4.5f);
    } else {
        EXPECT_NEAR(x, 2.8f - 0.5f, 0.1f) << "the capsule of radius 0.5 should rest against the wall";
        EXPECT_LT(glm::length(walker->Body->Velocity()), 0.5f) << "no speed is kept toward the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, WalkTest,
                         ::testing::Values(WalkCase{"DynamicOnGround", false, true},
                                           WalkCase{"DynamicInTheAir", false, false},
                                           WalkCase{"KinematicOnGround", true, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.Name); });

using MovePositionTest = PhysicsTestScene;

TEST_F(MovePositionTest, AWalkingBodyStillFallsAndStillTakesAShove) {
    GameObject* object = Object("Walker", Vector3(0.0f, 10.0f, 0.0f));
    object->AddComponent<engine::SphereCollider>();
    auto* body = object->AddComponent<Rigidbody>();
    auto* walker = object->AddComponent<Walker>();
    walker->Body = body;
    walker->Direction = Vector3(0.0f, 0.0f, 1.0f);
    StepPhysics(1);
    body->AddForce(Vector3(-3.0f, 0.0f, 0.0f), engine::ForceMode::VelocityChange);
    // With the step before the shove this makes 26 steps, or 0.52 s of walking, but 25 steps, or
    // 0.5 s, of sideways drift. Hence z is near 2.6 and x near -1.5.
    StepPhysics(25);  // 0.5 s more

    const Vector3 p = object->transform().Position();
    EXPECT_NEAR(p.z, 5.0f * 0.52f, 0.02f) << "walked";
    EXPECT_NEAR(p.x, -3.0f * 0.5f, 0.02f) << "the shove carried it sideways";
    EXPECT_LT(p.y, 10.0f - 1.0f) << "it fell meanwhile";
    // The walk shifts the body without turning into velocity; otherwise it would go on gliding
    // after the requests stop.
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-4f) << "the move leaves no velocity behind";
}

TEST_F(MovePositionTest, AKinematicMovePushesADynamicBodyAside) {
    Ground(0.0f);
    Rigidbody* pusher = BoxBody("Pusher", Vector3(0.0f, 0.5f, 0.0f));
    pusher->SetIsKinematic(true);
    Rigidbody* crate = BoxBody("Crate", Vector3(2.0f, 0.5f, 0.0f));
    StepPhysics(5);
    for (int i = 0; i < 50; ++i) {
        // Each request covers one step, so it is repeated: 50 moves of 0.1 take the pusher from 0
        // to 5.
        pusher->MovePosition(pusher->Position() + Vector3(0.1f, 0.0f, 0.0f));
        StepPhysics(1);
    }
    EXPECT_NEAR(pusher->Position().x, 5.0f, 1e-4f);
    // The crate started at x = 2, so it can be ahead of x = 5 only if it was pushed along and not
    // passed through.
    EXPECT_GT(crate->Position().x, 5.0f + 0.9f) << "the crate is ahead of the pusher";
}

TEST_F(MovePositionTest, ASleepingBodyStillMoves) {
    Ground(0.0f);
    Rigidbody* crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    StepPhysics(200);  // 4 s at rest: long enough to fall asleep
    // Stops the test here if the crate is still awake, because the move below would then prove
    // nothing about sleeping bodies.
    ASSERT_TRUE(crate->IsSleeping());
    crate->MovePosition(crate->Position() + Vector3(0.2f, 0.0f, 0.0f));
    StepPhysics(1);
    // One request and one step must cover the whole 0.2, with no separate call to wake the body.
    EXPECT_NEAR(crate->Position().x, 0.2f, 1e-3f);
}

TEST_F(MovePositionTest, MoveRotationTurnsTheBodyInOneStep) {
    Rigidbody* body = BoxBody("Door", Vector3(0.0f, 5.0f, 0.0f));
    body->SetUseGravity(false);
    StepPhysics(1);
    const engine::Quaternion target = engine::math::Euler(0.0f, 90.0f, 0.0f);
    body->MoveRotation(target);
    StepPhysics(1);
    // The full 90 degree turn has to be finished after a single step, not spread over several.
    EXPECT_LT(engine::math::Angle(body->Rotation(), target), 0.01f);
}

}  // namespace
}  // namespace physics_test
