/*
 * Checks how a Rigidbody lands, takes forces, turns, follows its transform and switches between
 * kinematic and dynamic. Parameterised tests run one scenario over a table of shapes, force modes
 * or wake orders, while the others cover one behaviour each. Most follow the same path: build a
 * body, run a step or more, change it, step again and compare with a value worked out by hand for
 * steps of 0.02 s. Tests that need exact speeds switch gravity off first.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <functional>

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::ForceMode;
using engine::Rigidbody;
using engine::SphereCollider;

struct LandingCase {
    const char* Name;
    // May add a Rigidbody of its own when the shape needs special settings; the test adds one only
    // if none is there.
    std::function<void(GameObject&)> AddShape;
    float RestingY;  // height of the object's pivot once it lies on the ground
    // When true, only the height is checked, and not the final speed or the sideways drift.
    bool CanRoll = false;  // a round side down may keep rolling from the bump of the landing
};

class LandingTest : public PhysicsTestScene, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, ABodyDroppedAboveTheGroundLandsAndRests) {
    Ground(0.0f);
    GameObject* object = Object("Dropped", Vector3(0.0f, 3.0f, 0.0f));
    GetParam().AddShape(*object);
    auto* body = object->GetComponent<Rigidbody>();
    if (!body) body = object->AddComponent<Rigidbody>();

    float lowest = 3.0f;
    for (int i = 0; i < 150; ++i) {  // 3 s
        // The longest fall, 3 units, takes about 0.8 s, which leaves over 2 s to settle. The
        // lowest point is kept at each step because a body that sinks in and is pushed out again
        // would still end at the right height.
        StepPhysics(1);
        lowest = std::min(lowest, object->transform().Position().y);
    }
    EXPECT_NEAR(object->transform().Position().y, GetParam().RestingY, 0.02f);
    EXPECT_GT(lowest, GetParam().RestingY - 0.1f) << "sank into the ground on the way";
    if (GetParam().CanRoll) return;
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    EXPECT_NEAR(object->transform().Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(object->transform().Position().z, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LandingTest,
    ::testing::Values(
        LandingCase{"Box", [](GameObject& o) { o.AddComponent<BoxCollider>()->SetSize(Vector3(1.0f, 0.6f, 1.0f)); },
                    0.3f},
        LandingCase{"Sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.4f); }, 0.4f},
        LandingCase{"UprightCapsuleThatCannotTurn",
                    [](GameObject& o) {
                        auto* capsule = o.AddComponent<CapsuleCollider>();
                        capsule->SetRadius(0.3f);
                        capsule->SetHeight(2.0f);
                        // Without frozen rotation the capsule could tip over from its round end
                        // and come to rest at 0.3 instead of 1.0.
                        o.AddComponent<Rigidbody>()->SetFreezeRotation(true);
                    },
                    1.0f},
        LandingCase{"LyingCapsule",
                    [](GameObject& o) {
                        auto* capsule = o.AddComponent<CapsuleCollider>();
                        capsule->SetRadius(0.3f);
                        capsule->SetHeight(2.0f);
                        // Lying along z, the capsule rests on its side, so its height is the
                        // radius of 0.3 and it may roll along x.
                        capsule->SetDirection(CapsuleCollider::Axis::Z);
                    },
                    0.3f, true},
        LandingCase{"OffCentreBox",  // the pivot at the feet, as fighters have it
                    [](GameObject& o) {
                        auto* box = o.AddComponent<BoxCollider>();
                        // The default box is 1 high, so a centre at 0.5 puts its bottom face
                        // exactly at the pivot.
                        box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
                    },
                    0.0f},
        LandingCase{"ScaledBox",
                    [](GameObject& o) {
                        // The collider keeps its default size of 1 and the scale makes it 2, so
                        // half of that, 1.0, is the resting height.
                        o.transform().SetLocalScale(Vector3(2.0f));
                        o.AddComponent<BoxCollider>();
                    },
                    1.0f},
        LandingCase{"TwoChildBoxes",
                    [](GameObject& o) {
                        for (float x : {-1.0f, 1.0f}) {
                            // The colliders sit on children and exist before the test adds the
                            // body to the parent, so the new body must take both of them over.
                            // Each part is 0.5 high with its centre at 0.25, which puts the
                            // bottoms level with the parent's pivot.
                            GameObject* part = o.scene().CreateGameObject("Part", &o.transform());
                            part->transform().SetLocalPosition(Vector3(x, 0.25f, 0.0f));
                            part->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f));
                        }
                    },
                    0.0f}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.Name); });

struct ForceCase {
    const char* Name;
    ForceMode Mode;
    Vector3 Amount;
    Vector3 VelocityAfterOneStep;  // for a body of mass 4 and a step of 0.02 s
};

class ForceModeTest : public PhysicsTestScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    engine::Physics::SetGravity(Vector3(0.0f));
    Rigidbody* body = SphereBody("Ball", Vector3(0.0f, 5.0f, 0.0f));
    body->SetMass(4.0f);
    StepPhysics(1);
    // The push is given between two steps, so the next step is the first that can show its effect.
    body->AddForce(GetParam().Amount, GetParam().Mode);
    StepPhysics(1);
    const Vector3 velocity = body->Velocity();
    EXPECT_NEAR(velocity.x, GetParam().VelocityAfterOneStep.x, 1e-5f);
    EXPECT_NEAR(velocity.y, GetParam().VelocityAfterOneStep.y, 1e-5f);
    EXPECT_NEAR(velocity.z, GetParam().VelocityAfterOneStep.z, 1e-5f);
    // Nothing is pushed during this step, so the speed may change only if the earlier force was
    // not cleared after use.
    StepPhysics(1);
    EXPECT_NEAR(glm::length(body->Velocity() - velocity), 0.0f, 1e-5f) << "a push must not repeat";
}

// Impulse divides by the mass: 2 / 4 = 0.5 and -6 / 4 = -1.5. VelocityChange is added as it is.
// Force uses both mass and step, 40 / 4 * 0.02 = 0.2, and Acceleration only the step, 10 * 0.02 =
// 0.2.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, Vector3(2.0f, 0.0f, -6.0f), Vector3(0.5f, 0.0f, -1.5f)},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, Vector3(2.0f, 0.0f, 0.0f),
                                Vector3(2.0f, 0.0f, 0.0f)},
                      ForceCase{"Force", ForceMode::Force, Vector3(0.0f, 40.0f, 0.0f), Vector3(0.0f, 0.2f, 0.0f)},
                      ForceCase{"Acceleration", ForceMode::Acceleration, Vector3(0.0f, 10.0f, 0.0f),
                                Vector3(0.0f, 0.2f, 0.0f)}),
    [](const ::testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.Name); });

using RigidbodyTest = PhysicsTestScene;

TEST_F(RigidbodyTest, AnImpulseChangesVelocityByImpulseOverMassAtOnce) {
    Rigidbody* body = SphereBody("Ball", Vector3(0.0f, 5.0f, 0.0f));
    body->SetMass(2.5f);
    StepPhysics(1);
    const Vector3 before = body->Velocity();
    body->AddForce(Vector3(5.0f, 10.0f, 0.0f), ForceMode::Impulse);
    // No step runs between the two readings, so gravity adds nothing and the change must show at
    // once: 5 / 2.5 = 2 and 10 / 2.5 = 4.
    const Vector3 change = body->Velocity() - before;
    EXPECT_FLOAT_EQ(change.x, 2.0f);
    EXPECT_FLOAT_EQ(change.y, 4.0f);
    EXPECT_FLOAT_EQ(change.z, 0.0f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsAnUprightBodyUprightWhenPushedOffCentre) {
    Ground(0.0f);
    GameObject* fighter = Object("Fighter", Vector3(0.0f, 0.0f, 0.0f));
    auto* capsule = fighter->AddComponent<CapsuleCollider>();
    capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    auto* body = fighter->AddComponent<Rigidbody>();
    body->SetFreezeRotation(true);
    // Freezing stops the solver from turning the body, but code may still turn it. A facing other
    // than the default also shows that the rotation is kept and not merely reset.
    fighter->transform().SetRotation(engine::math::Euler(0.0f, 30.0f, 0.0f));
    const engine::Quaternion facing = fighter->transform().Rotation();

    // A ball thrown at its head would topple a free body.
    Rigidbody* ball = SphereBody("Ball", Vector3(-3.0f, 1.8f, 0.0f), 0.3f);
    // Without gravity the ball stays at 1.8, which is 0.8 above the capsule's centre, so the hit
    // has a long lever to turn the fighter with.
    ball->SetUseGravity(false);
    ball->SetMass(5.0f);
    ball->SetVelocity(Vector3(15.0f, 0.0f, 0.0f));
    StepPhysics(60);

    EXPECT_GT(fighter->transform().Position().x, 0.1f) << "the ball should have pushed it";
    // Compared exactly: a frozen rotation must not drift even by a rounding error.
    EXPECT_EQ(fighter->transform().Rotation(), facing);
    EXPECT_EQ(body->AngularVelocity(), Vector3(0.0f));
}

// A frozen body leaves out the solver's gyroscopic term; freed again, it tumbles as a free body
// does: spun about an axis that is none of its own, a long box's spin swings round.
TEST_F(RigidbodyTest, ABodyFreedFromFrozenRotationTumblesAsAFreeOne) {
    engine::Physics::SetGravity(Vector3(0.0f));
    const Vector3 spin(4.0f, 3.0f, 1.0f);
    // Runs one body for half a second and returns the angle between the spin it was given and the
    // spin it has left. The two bodies start 10 apart and the box is 3 long, so the first, which
    // stays in the scene, does not touch the second.
    auto swing = [&](bool frozenFirst) {
        Rigidbody* body = BoxBody(frozenFirst ? "Freed" : "Free", Vector3(frozenFirst ? 5.0f : -5.0f, 0.0f, 0.0f),
                                  Vector3(0.5f, 1.0f, 3.0f));
        body->SetFreezeRotation(frozenFirst);
        // A step with the rotation still frozen makes the frozen state reach the solver; without
        // it, the freed body would never have been frozen in the simulation.
        StepPhysics(1);
        body->SetFreezeRotation(false);
        body->SetAngularVelocity(spin);
        StepPhysics(25);
        return engine::math::Angle(body->AngularVelocity(), spin);
    };
    const float free = swing(false);
    EXPECT_GT(free, 10.0f) << "the spin of a free long box swings round";
    EXPECT_FLOAT_EQ(swing(true), free);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    engine::Physics::SetGravity(Vector3(0.0f));
    Rigidbody* body = SphereBody("Ball", Vector3(0.0f, 0.0f, 0.0f));
    body->SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    StepPhysics(1);
    body->transform().SetPosition(Vector3(10.0f, 2.0f, 0.0f));
    StepPhysics(1);
    // The new position of 10 plus one step at speed 1, 0.02: the jump itself must not be turned
    // into speed.
    EXPECT_NEAR(body->transform().Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(body->transform().Position().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(body->Velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, AKinematicBodyStaysWhereCodePutsItAndFallsOnceDynamic) {
    Rigidbody* body = BoxBody("Crate", Vector3(0.0f, 5.0f, 0.0f));
    body->SetIsKinematic(true);
    StepPhysics(20);
    EXPECT_EQ(body->transform().Position(), Vector3(0.0f, 5.0f, 0.0f));

    body->transform().SetPosition(Vector3(3.0f, 6.0f, 0.0f));  // a kinematic body follows its transform
    StepPhysics(5);
    EXPECT_EQ(body->transform().Position(), Vector3(3.0f, 6.0f, 0.0f));

    body->SetIsKinematic(false);
    StepPhysics(20);
    // 20 steps are 0.4 s. Moving step by step falls about 0.82 where the formula gives 0.78, and
    // the tolerance of 0.05 covers that gap. The speed has no such gap, so its tolerance is
    // tighter.
    EXPECT_NEAR(body->transform().Position().y, 6.0f - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.4f, 1e-3f);
}

// A knocked-out fighter's body goes dynamic, gets its collider back and is flung, all in one
// frame: the fling must arrive whole, whether the body had a shape while kinematic or not.
struct WakeCase {
    const char* Name;
    bool ColliderOffWhileKinematic;
    // Chooses whether the collider comes back before or after the impulse. Coming back after it,
    // the shape changes on a body that already has its new speed, and that speed must survive.
    bool ColliderOnAfterImpulse;
};

class ImpulseOnWakeTest : public PhysicsTestScene, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(ImpulseOnWakeTest, AnImpulseInTheFrameABodyTurnsDynamicArrivesAsAnImpulse) {
    engine::Physics::SetGravity(Vector3(0.0f));
    Rigidbody* body = SphereBody("Core", Vector3(0.0f, 5.0f, 0.0f), 0.3f);
    auto* sphere = body->gameObject().GetComponent<SphereCollider>();
    body->SetMass(4.0f);
    body->SetIsKinematic(true);
    if (GetParam().ColliderOffWhileKinematic) sphere->SetEnabled(false);
    StepPhysics(3);

    body->SetIsKinematic(false);
    if (!GetParam().ColliderOnAfterImpulse) sphere->SetEnabled(true);
    body->AddForce(Vector3(8.0f, 4.0f, 0.0f), ForceMode::Impulse);
    if (GetParam().ColliderOnAfterImpulse) sphere->SetEnabled(true);
    StepPhysics(1);
    // The impulse over the mass of 4: 8 / 4 = 2 and 4 / 4 = 1.
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
    StepPhysics(10);
    // One step before the speed check and ten after it make the 11 steps of 0.02 s at speed 2, or
    // 0.44.
    EXPECT_NEAR(body->transform().Position().x, 11 * 0.02f * 2.0f, 1e-4f) << "and it keeps that speed";
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpulseOnWakeTest,
                         ::testing::Values(WakeCase{"WithItsShape", false, false},
                                           WakeCase{"ColliderBackBefore", true, false},
                                           WakeCase{"ColliderBackAfter", true, true}),
                         [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.Name); });

TEST_F(RigidbodyTest, ABodyWithoutGravityFloats) {
    Rigidbody* body = SphereBody("Balloon", Vector3(0.0f, 5.0f, 0.0f));
    body->SetUseGravity(false);
    StepPhysics(50);
    EXPECT_EQ(body->transform().Position(), Vector3(0.0f, 5.0f, 0.0f));
    body->SetUseGravity(true);
    // The body has hung still for a second, so turning gravity back on has to set it moving even
    // if it had gone to sleep.
    StepPhysics(10);
    EXPECT_LT(body->transform().Position().y, 5.0f);
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
    engine::Physics::SetGravity(Vector3(0.0f));
    Rigidbody* body = SphereBody("Puck", Vector3(0.0f));
    body->SetDrag(5.0f);
    body->SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    StepPhysics(1);
    // Drag is taken off linearly once a step: 10 * (1 - 0.1) = 9. An exponential decay would give
    // about 9.05 and fail.
    EXPECT_FLOAT_EQ(body->Velocity().x, 10.0f * (1.0f - 5.0f * 0.02f));
}

TEST_F(RigidbodyTest, BadSettingsAreReportedAndIgnored) {
    Rigidbody* body = SphereBody("Ball", Vector3(0.0f));
    // Has to exist before the bad calls, so that it is there to catch their messages.
    engine::LogCapture captured;
    body->SetMass(-1.0f);
    body->SetDrag(-2.0f);
    EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
    EXPECT_FLOAT_EQ(body->Drag(), 0.0f);
    EXPECT_TRUE(captured.Contains(engine::LogLevel::Error, "[Physics] The mass of 'Ball' must be above 0, got -1; keeping 1"));
    EXPECT_TRUE(captured.Contains(engine::LogLevel::Error, "[Physics] The drag of 'Ball' must not be negative, got -2; keeping 0"));
}

}  // namespace
}  // namespace physics_test
