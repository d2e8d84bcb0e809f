/*
 * Checks a fighter that switches between one upright body and a jointed two-bone ragdoll, and
 * bodies whose colliders change size or parent while the world runs. The ragdoll fixture builds
 * the fighter once per test, and its Ragdoll switch hands control from the root body to the bones
 * and back. The later tests change a collider or its place in the hierarchy between steps and
 * check that the simulation takes up the change.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace physics_test {
namespace {

using engine::CapsuleCollider;
using engine::Rigidbody;

// A fighter as the game builds one: an upright body at the root, and below it a model whose bones
// have kinematic bodies and switched-off colliders until the fighter is knocked out.
class RagdollTest : public PhysicsTestScene {
protected:
    void SetUp() override {
        Ground(0.0f);
        level = Object("Level", Vector3(0.0f));
        root = Object("Fighter", Vector3(0.0f));
        auto* capsule = root->AddComponent<CapsuleCollider>();
        capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        mainCollider = capsule;
        rootBody = root->AddComponent<Rigidbody>();
        rootBody->SetFreezeRotation(true);

        model = Object("Model", Vector3(0.0f), root);
        GameObject* hips = Object("Hips", Vector3(0.0f, 1.0f, 0.0f), model);
        GameObject* spine = Object("Spine", Vector3(0.0f, 1.6f, 0.0f), hips);
        for (GameObject* bone : {hips, spine}) {
            auto* boneCapsule = bone->AddComponent<CapsuleCollider>();
            boneCapsule->SetRadius(0.2f);
            boneCapsule->SetHeight(0.6f);
            boneCapsule->SetEnabled(false);
            auto* body = bone->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            bones.push_back(body);
        }
        auto* joint = spine->AddComponent<engine::CharacterJoint>();
        // The loop above adds the hips first, so index 0 is the hips and index 1 the spine; the
        // switch and the tests rely on that order.
        joint->SetConnectedBody(bones.front());
        joint->SetAxis(Vector3(0.0f, 1.0f, 0.0f));
        joint->SetSwingAxis(Vector3(1.0f, 0.0f, 0.0f));
        // The anchor is in the spine's own space: 0.3 below its pivot at 1.6 is 1.3, which is also
        // 0.3 above the hips at 1.0. Each capsule is 0.6 high, so the two meet end to end there.
        joint->SetAnchor(Vector3(0.0f, -0.3f, 0.0f));
        StepPhysics(5);
    }

    // Bones and root always swap roles together: on, the bones are dynamic with colliders while
    // the root is kinematic without one; off, the reverse. Control of the pose moves with them, so
    // the model's parent has to change too.
    void Ragdoll(bool on) {
        for (Rigidbody* bone : bones) {
            bone->SetIsKinematic(!on);
            bone->gameObject().GetComponent<CapsuleCollider>()->SetEnabled(on);
        }
        if (on) {
            // Away from the root, the model no longer moves when the root is set to the hips'
            // position. Left under it, each such move would carry the bones along as well.
            model->transform().SetParent(&level->transform());
        } else {
            model->transform().SetParent(&root->transform());
            // Changing the parent keeps the world pose, so the model would stay where it fell;
            // clearing the local pose brings it back onto the root.
            model->transform().SetLocalPosition(Vector3(0.0f));
            model->transform().SetLocalRotation(engine::math::Identity());
            // The animator, enabled again, poses the bones.
            bones[0]->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
            // 0.6 above the hips, which are at 1.0, gives the spine its starting height of 1.6.
            bones[1]->transform().SetLocalPosition(Vector3(0.0f, 0.6f, 0.0f));
            for (Rigidbody* bone : bones) bone->transform().SetLocalRotation(engine::math::Identity());
        }
        rootBody->SetIsKinematic(on);
        mainCollider->SetEnabled(!on);
    }

    GameObject* level = nullptr;
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    engine::Collider* mainCollider = nullptr;
    Rigidbody* rootBody = nullptr;
    std::vector<Rigidbody*> bones;
};

TEST_F(RagdollTest, KinematicBonesFollowTheFighterAsItMoves) {
    for (int i = 0; i < 20; ++i) {
        // Twenty moves of 0.1 add up to the 2.0 checked below. Only the root is moved; the bones
        // have to follow through the hierarchy.
        rootBody->MovePosition(rootBody->Position() + Vector3(0.1f, 0.0f, 0.0f));
        StepPhysics(1);
    }
    EXPECT_NEAR(root->transform().Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(bones[0]->Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(bones[1]->Position().y, 1.6f, 0.01f);
}

TEST_F(RagdollTest, AKnockedOutFighterFliesAsARagdollAndGetsUpWhereItLanded) {
    Ragdoll(true);
    // With the default mass of 1, each bone leaves at 4 to the side and 4 upwards. From a height
    // of 1 that is about a second in the air and some 4 units of travel, well past the 2.0 checked
    // below and well within the 2 s that are run.
    for (Rigidbody* bone : bones) bone->AddForce(Vector3(4.0f, 4.0f, 0.0f), engine::ForceMode::Impulse);
    for (int i = 0; i < 100; ++i) {
        StepPhysics(1);
        rootBody->SetPosition(bones.front()->Position());  // the root follows the flying ragdoll
    }
    const Vector3 landed = bones.front()->Position();
    EXPECT_GT(landed.x, 2.0f) << "flung away";
    EXPECT_LT(landed.y, 0.5f) << "lying on the ground";
    // Both points are the same joint, seen once from each bone, so the distance between them is
    // how far the joint has been pulled apart.
    const Vector3 spineAnchor = bones[1]->transform().TransformPoint(Vector3(0.0f, -0.3f, 0.0f));
    const Vector3 hipsEnd = bones[0]->transform().TransformPoint(Vector3(0.0f, 0.3f, 0.0f));
    EXPECT_LT(glm::length(spineAnchor - hipsEnd), 0.05f) << "the spine stayed on the hips";

    Ragdoll(false);
    // Only x and z come from the hips. The root's pivot is at the feet, so its height is set to
    // the ground and not to that of the lying hips.
    root->transform().SetPosition(Vector3(landed.x, 0.0f, landed.z));
    StepPhysics(30);
    EXPECT_NEAR(root->transform().Position().x, landed.x, 0.05f);
    EXPECT_NEAR(root->transform().Position().y, 0.0f, 0.05f) << "standing on the ground again";
    EXPECT_NEAR(bones[1]->Position().y, root->transform().Position().y + 1.6f, 0.01f) << "bones back in place";
}

using ShapeChangeTest = PhysicsTestScene;

TEST_F(ShapeChangeTest, ABodyRestsOnItsNewSizeOnceChanged) {
    Ground(0.0f);
    Rigidbody* crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    StepPhysics(10);
    // Growing from 1 to 2 leaves the crate 0.5 deep in the ground, and the solver has to push its
    // centre up from 0.5 to 1.0.
    crate->gameObject().GetComponent<engine::BoxCollider>()->SetSize(Vector3(2.0f));
    StepPhysics(60);
    EXPECT_NEAR(crate->Position().y, 1.0f, 0.02f);
}

TEST_F(ShapeChangeTest, AColliderMovedOutOfABodyBecomesStatic) {
    GameObject* carrier = Object("Carrier", Vector3(0.0f, 5.0f, 0.0f));
    carrier->AddComponent<Rigidbody>();
    GameObject* crate = Object("Crate", Vector3(0.0f, 5.0f, 0.0f), carrier);
    auto* box = crate->AddComponent<engine::BoxCollider>();
    StepPhysics(1);
    EXPECT_EQ(box->AttachedRigidbody(), carrier->GetComponent<Rigidbody>());

    crate->transform().SetParent(nullptr);
    StepPhysics(20);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_LT(carrier->transform().Position().y, 4.5f) << "the carrier falls";
    // The crate fell with the carrier for the single step before it was moved out: one step gives
    // a speed of 9.81 * 0.02, and that speed over 0.02 s is a drop of about 0.004.
    EXPECT_NEAR(crate->transform().Position().y, 5.0f - 9.81f * 0.02f * 0.02f, 1e-3f) << "the crate stays";

    engine::RaycastHit hit;
    // The carrier has no collider left, so the crate is the only thing the ray can hit. This shows
    // that the collider is still in the world and has not gone with the body.
    ASSERT_TRUE(engine::Physics::Raycast(scene, Vector3(-5.0f, 5.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), 10.0f,
                                         engine::Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, box);
}

// Only the reparenting tells the world: nothing else about the collider or the body changes.
TEST_F(ShapeChangeTest, AColliderMovedOutOfABodyNoLongerMovesItWhenHit) {
    engine::Physics::SetGravity(Vector3(0.0f));
    GameObject* carrier = Object("Carrier", Vector3(0.0f, 5.0f, 0.0f));
    auto* carrierBody = carrier->AddComponent<Rigidbody>();
    GameObject* crate = Object("Crate", Vector3(0.0f, 5.0f, 0.0f), carrier);
    crate->AddComponent<engine::BoxCollider>();
    Rigidbody* ball = SphereBody("Ball", Vector3(-3.0f, 5.0f, 0.0f), 0.25f);
    // This step runs with the crate still part of the carrier, so the world has already built the
    // shape into that body when the parent changes.
    StepPhysics(1);
    crate->transform().SetParent(nullptr);
    ball->SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    // The ball's front starts 2.25 from the crate's face and covers 0.2 a step, so it hits after
    // about 12 of the 30 steps.
    StepPhysics(30);
    EXPECT_LT(ball->Velocity().x, 1.0f) << "the ball was stopped by the crate";
    EXPECT_EQ(carrierBody->Velocity(), Vector3(0.0f)) << "and the carrier felt nothing";
}

}  // namespace
}  // namespace physics_test
