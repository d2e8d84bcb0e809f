/*
 * Checks that joints hold bodies together, restrict their motion and cope with a missing partner.
 * The tests build bones or a door from colliders, bodies and joints, push them, then step the
 * physics and measure how far the joint's two anchor points have separated. Anchors are given in
 * the local space of the object that carries the joint, so the layout of the objects decides where
 * the joint sits in the world.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace physics_test {
namespace {

using engine::CharacterJoint;
using engine::Rigidbody;

class JointTest : public PhysicsTestScene {
protected:
    // Bones one unit apart along x, each jointed to the one before at their meeting point. The
    // capsules overlap there, so the chain only holds if jointed bones ignore each other.
    std::vector<Rigidbody*> Chain(int bones, const Vector3& start) {
        std::vector<Rigidbody*> chain;
        for (int i = 0; i < bones; ++i) {
            GameObject* bone = Object("Bone" + std::to_string(i), start + Vector3(float(i), 0.0f, 0.0f));
            auto* capsule = bone->AddComponent<engine::CapsuleCollider>();
            // The capsule lies along x and reaches 0.6 to each side of its centre, so bones one
            // unit apart overlap by 0.2.
            capsule->SetDirection(engine::CapsuleCollider::Axis::X);
            capsule->SetRadius(0.15f);
            capsule->SetHeight(1.2f);
            auto* body = bone->AddComponent<Rigidbody>();
            if (i > 0) {
                auto* joint = bone->AddComponent<CharacterJoint>();
                // The new body is appended at the end of the loop, so back() is still the previous
                // bone here. Its local x = 0.5 meets this bone's x = -0.5.
                joint->SetConnectedBody(chain.back());
                joint->SetAnchor(Vector3(-0.5f, 0.0f, 0.0f));
                joint->SetSwing1Limit(60.0f);
                joint->SetSwing2Limit(60.0f);
                joint->SetTwistLimit(20.0f);
            }
            chain.push_back(body);
        }
        return chain;
    }

    // How far apart the two halves of each joint have drifted.
    static float WorstGap(const std::vector<Rigidbody*>& chain) {
        float worst = 0.0f;
        // Bone i carries the joint to bone i - 1, so the first has none; a chain of one bone or
        // none gives 0.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const Vector3 here = chain[i]->transform().TransformPoint(Vector3(-0.5f, 0.0f, 0.0f));
            const Vector3 there = chain[i - 1]->transform().TransformPoint(Vector3(0.5f, 0.0f, 0.0f));
            worst = std::max(worst, glm::length(here - there));
        }
        return worst;
    }
};

TEST_F(JointTest, AChainGivenAnImpulseFliesAndFallsStayingConnected) {
    Ground(0.0f);
    std::vector<Rigidbody*> chain = Chain(4, Vector3(0.0f, 3.0f, 0.0f));
    StepPhysics(1);
    for (Rigidbody* bone : chain) bone->AddForce(Vector3(6.0f, 4.0f, 0.0f), engine::ForceMode::Impulse);

    float highest = 0.0f;
    float worstGap = 0.0f;
    for (int i = 0; i < 150; ++i) {
        StepPhysics(1);
        highest = std::max(highest, chain.front()->Position().y);
        // Taken after each step rather than once at the end, so a joint that stretches briefly and
        // recovers still fails.
        worstGap = std::max(worstGap, WorstGap(chain));
    }
    // The chain starts at y = 3, so it has to rise by more than half a unit.
    EXPECT_GT(highest, 3.5f) << "it flew up";
    EXPECT_LT(chain.front()->Position().y, 0.5f) << "and came down on the ground";
    EXPECT_GT(chain.front()->Position().x, 5.0f) << "away from where it was pushed";
    EXPECT_LT(worstGap, 0.05f) << "the joints held";
}

TEST_F(JointTest, ABoneJointedToTheWorldHangsFromItsAnchor) {
    GameObject* bone = Object("Pendulum", Vector3(1.0f, 5.0f, 0.0f));
    bone->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    auto* body = bone->AddComponent<Rigidbody>();
    auto* joint = bone->AddComponent<CharacterJoint>();
    // No connected body is set, which ties the joint to a fixed point in the world.
    joint->SetAnchor(Vector3(-1.0f, 0.0f, 0.0f));  // the world point (0, 5, 0)
    // Wide swing limits let the bone drop from level with its anchor to below it, a turn of about
    // 90 degrees.
    joint->SetSwing1Limit(180.0f);
    joint->SetSwing2Limit(180.0f);
    StepPhysics(200);
    const Vector3 anchor = bone->transform().TransformPoint(Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::length(anchor - Vector3(0.0f, 5.0f, 0.0f)), 0.02f);
    // The arm is 1 long, so the bone moves between y = 5 and y = 4 at the lowest; 4.5 is halfway
    // down.
    EXPECT_LT(body->Position().y, 4.5f) << "it swung down";
}

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndWithinItsLimits) {
    // With gravity off, the push below is the one thing that sets the door moving.
    engine::Physics::SetGravity(Vector3(0.0f));
    GameObject* door = Object("Door", Vector3(0.5f, 1.0f, 0.0f));
    door->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, 0.1f));
    auto* body = door->AddComponent<Rigidbody>();
    auto* hinge = door->AddComponent<engine::HingeJoint>();
    hinge->SetAxis(Vector3(0.0f, 1.0f, 0.0f));
    // The door is 1 wide and centred at x = 0.5, so this anchor puts the hinge on its edge, at
    // world x = 0.
    hinge->SetAnchor(Vector3(-0.5f, 0.0f, 0.0f));
    hinge->SetUseLimits(true);
    hinge->SetLimits(-30.0f, 30.0f);
    StepPhysics(1);
    // The z part swings the door about its hinge. The y part pushes along the hinge axis, where
    // the joint has to hold it, as the last check confirms.
    body->AddForce(Vector3(0.0f, 3.0f, 3.0f), engine::ForceMode::VelocityChange);

    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        StepPhysics(1);
        const Vector3 facing = body->Rotation() * Vector3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(facing.y, 0.0f, 0.01f) << "turned about another axis at step " << i;
        // The largest angle is kept because the door may already have swung back from its limit by
        // the last step.
        widest = std::max(widest, engine::math::Angle(Vector3(1.0f, 0.0f, 0.0f), facing));
    }
    EXPECT_GT(widest, 20.0f) << "the push turned it";
    EXPECT_LT(widest, 33.0f) << "the limit stopped it";
    EXPECT_LT(glm::length(door->transform().TransformPoint(Vector3(-0.5f, 0.0f, 0.0f)) - Vector3(0.0f, 1.0f, 0.0f)),
              0.02f);
}

TEST_F(JointTest, AJointWithoutABodyIsReportedOnce) {
    engine::LogCapture captured;
    Object("Loose", Vector3(0.0f))->AddComponent<CharacterJoint>();
    StepPhysics(5);
    // Five steps but one message: the joint must not repeat its report on each step.
    EXPECT_EQ(captured.Count("[Physics] The joint on 'Loose' needs a Rigidbody on the same object"), 1);
}

TEST_F(JointTest, AJointWaitsForItsConnectedBodyAndHoldsOnceItComes) {
    engine::Physics::SetGravity(Vector3(0.0f));
    std::vector<Rigidbody*> chain = Chain(2, Vector3(0.0f));
    // Switched off before the first step, so the joint has no active partner to attach to yet.
    chain.front()->gameObject().SetActive(false);
    chain.back()->SetVelocity(Vector3(0.0f, 1.0f, 0.0f));
    StepPhysics(10);
    EXPECT_GT(chain.back()->Position().y, 0.1f) << "free while its partner is away";

    chain.back()->SetVelocity(Vector3(0.0f));
    // The free bone has drifted, so its partner is placed one unit to its left before being
    // switched on. The anchors then meet and the joint starts without a gap to close.
    chain.front()->transform().SetPosition(chain.back()->Position() - Vector3(1.0f, 0.0f, 0.0f));
    chain.front()->gameObject().SetActive(true);
    StepPhysics(1);
    chain.back()->SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
    StepPhysics(20);
    EXPECT_LT(WorstGap(chain), 0.05f);
    // Two equal bones sharing a speed of 3 move at about 1.5, which is about 0.6 in 20 steps of
    // 0.02 s; 0.3 leaves room for losses.
    EXPECT_GT(chain.front()->Position().x, 0.3f) << "pulled along";
}

}  // namespace
}  // namespace physics_test
