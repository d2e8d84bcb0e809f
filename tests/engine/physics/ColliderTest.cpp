/*
 * Checks how a collider's settings and its object's transform turn into a shape. Two tests only
 * read values back: bounds after changes of centre, rotation and scale, and the size kept after a
 * negative one is given. The other two change a collider between runs of StepPhysics and judge by
 * where a crate comes to rest.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"

namespace physics_test {
namespace {

using ColliderTest = PhysicsTestScene;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ColliderTest, BoundsFollowPositionCentreTurnAndScale) {
    auto* box = StaticBox("Box", Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 1.0f, 1.0f));
    box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    // The centre offset is added to the position, 2 + 1 = 3 in y, and extents are half sizes, so a
    // width of 2 gives 1.
    ExpectNear(box->GetBounds().Center, Vector3(1.0f, 3.0f, 3.0f));
    ExpectNear(box->GetBounds().Extents, Vector3(1.0f, 0.5f, 0.5f));

    box->transform().SetRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    // The quarter turn about y swaps the x and z extents.
    ExpectNear(box->GetBounds().Extents, Vector3(0.5f, 0.5f, 1.0f));

    GameObject* ball = Object("Ball", Vector3(0.0f));
    ball->transform().SetLocalScale(Vector3(1.0f, 4.0f, 1.0f));
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    ExpectNear(sphere->GetBounds().Extents, Vector3(2.0f));  // stretched by its largest axis

    auto* capsule = Object("Capsule", Vector3(0.0f))->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(3.0f);
    capsule->SetDirection(engine::CapsuleCollider::Axis::X);
    // The height includes the round ends: half of 3 is 1.5 along x, with no radius added.
    ExpectNear(capsule->GetBounds().Extents, Vector3(1.5f, 0.25f, 0.25f));
}

TEST_F(ColliderTest, TurningIntoATriggerLetsBodiesThrough) {
    auto* ground = Ground(0.0f);
    engine::Rigidbody* crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    StepPhysics(20);
    ASSERT_NEAR(crate->Position().y, 0.5f, 0.01f);
    // Switched while the crate rests on the ground, so a contact already held has to give way too.
    ground->SetIsTrigger(true);
    StepPhysics(30);
    EXPECT_LT(crate->Position().y, -0.5f);
    ground->SetIsTrigger(false);
    crate->transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    // Clears the speed gained while falling, so the second landing starts from rest at y = 2.
    crate->SetVelocity(Vector3(0.0f));
    StepPhysics(60);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.01f) << "solid again";
}

TEST_F(ColliderTest, AMovedCentreMovesTheShape) {
    Ground(0.0f);
    engine::Rigidbody* crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    StepPhysics(10);
    crate->gameObject().GetComponent<engine::BoxCollider>()->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    StepPhysics(60);
    // The box's underside is 1 - 0.5 = 0.5 above the pivot, so with it on the ground the pivot is
    // at -0.5.
    EXPECT_NEAR(crate->Position().y, -0.5f, 0.02f) << "the pivot hangs half a unit below the box now";
}

TEST_F(ColliderTest, NegativeSizesAreReportedAndTakenAsPositive) {
    auto* box = StaticBox("Box", Vector3(0.0f), Vector3(1.0f));
    engine::LogCapture captured;
    box->SetSize(Vector3(-2.0f, 1.0f, 1.0f));
    EXPECT_EQ(box->Size(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_TRUE(captured.Contains(engine::LogLevel::Error,
                                  "[Physics] The size of the collider on 'Box' must not be negative; using 2"));
}

}  // namespace
}  // namespace physics_test
