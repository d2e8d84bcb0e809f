#include "RigWorld.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/RagdollController.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <algorithm>
#include <vector>

namespace rig_tests {
namespace {

class RagdollControllerTest : public RigWorld {
protected:
    RagdollControllerTest() {
        Ground();
        m_Fighter = &Fighter();
        m_Ragdoll = m_Fighter->m_Ragdoll.Get();
        m_Runner.Step(5);
    }

    engine::Transform& Model() { return m_Ragdoll->transform(); }
    engine::Transform& RigNode() { return Rig(*m_Fighter).transform(); }
    engine::Rigidbody& Bone(const char* i_Name) {
        return *Model().FindDeep(i_Name)->gameObject().GetComponent<engine::Rigidbody>();
    }

    void ExpectLimp(bool i_Limp) {
        EXPECT_EQ(m_Ragdoll->IsRagdolled, i_Limp);
        EXPECT_EQ(m_Ragdoll->m_Animator->Enabled(), !i_Limp);
        for (const auto& body : m_Ragdoll->m_Bodies) EXPECT_EQ(body->IsKinematic(), !i_Limp) << body->gameObject().Name();
        for (const auto& collider : m_Ragdoll->m_Colliders) EXPECT_EQ(collider->Enabled(), i_Limp);
    }

    CharacterBase* m_Fighter = nullptr;
    RagdollController* m_Ragdoll = nullptr;
};

TEST_F(RagdollControllerTest, AnimatedUntilSwitchedOn) {
    ExpectLimp(false);
    m_Ragdoll->Ragdoll(true);
    ExpectLimp(true);
    m_Ragdoll->Ragdoll(false);
    ExpectLimp(false);
}

TEST_F(RagdollControllerTest, OnThenOffReturnsTheModelUnderItsFighterAtTheRootsPlace) {
    const Vector3 elbowRest = Bone(FighterTemplates::k_LowerArmR).transform().LocalPosition();
    m_Ragdoll->Ragdoll(true);
    EXPECT_EQ(Model().Parent(), nullptr) << "without a level the ragdoll hangs at the scene root";
    m_Ragdoll->ApplyForce(Vector3(0.0f, 20.0f, 30.0f), engine::ForceMode::Impulse);
    m_Runner.RunSeconds(0.5f);
    EXPECT_NE(Bone(FighterTemplates::k_LowerArmR).transform().LocalPosition(), elbowRest);

    const Vector3 moved(3.0f, 0.0f, -2.0f);
    m_Fighter->transform().SetPosition(moved);
    m_Ragdoll->Ragdoll(false);
    EXPECT_EQ(Model().Parent(), &RigNode());
    EXPECT_EQ(Model().LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(Model().LocalRotation(), engine::math::Identity());
    EXPECT_NEAR(glm::distance(Model().Position(), moved), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_LowerArmR).transform().LocalPosition(), elbowRest), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_Hips).transform().Position(), moved + Vector3(0.0f, 0.95f, 0.0f)),
                0.0f, 1e-4f);
}

TEST_F(RagdollControllerTest, ALimpFighterHangsUnderTheCurrentLevelKeepingItsPlace) {
    GameManager* manager = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
    m_Runner.Step(1);  // past its first reset, which sent the fighter to its pool
    m_Fighter->gameObject().SetActive(true);
    GameObject* levelObject = scene().CreateGameObject("Arena");
    levelObject->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    manager->CurrentLevel = levelObject->AddComponent<Level>();

    const Vector3 before = Model().Position();
    m_Ragdoll->Ragdoll(true);
    EXPECT_EQ(Model().Parent(), &levelObject->transform());
    EXPECT_NEAR(glm::distance(Model().Position(), before), 0.0f, 1e-5f);
}

TEST_F(RagdollControllerTest, ApplyingAForceSwitchesTheRagdollOnAndFlingsEveryBone) {
    m_Ragdoll->ApplyForce(Vector3(0.0f, 30.0f, 0.0f), engine::ForceMode::Impulse);
    ExpectLimp(true);
    m_Runner.Step(2);
    for (const auto& body : m_Ragdoll->m_Bodies) EXPECT_GT(body->Velocity().y, 1.0f) << body->gameObject().Name();
    EXPECT_GT(Bone(FighterTemplates::k_Hips).Position().y, 0.95f);
}

TEST_F(RagdollControllerTest, TheCentreIsTheFirstBone) {
    m_Ragdoll->ApplyForce(Vector3(20.0f, 10.0f, 0.0f), engine::ForceMode::Impulse);
    m_Runner.RunSeconds(0.3f);
    EXPECT_EQ(m_Ragdoll->CenterPosition(), m_Ragdoll->m_Bodies.front()->Position());
    EXPECT_GT(m_Ragdoll->CenterPosition().x, 1.0f);
}

TEST_F(RagdollControllerTest, ALimpBodyFallsOntoTheGround) {
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(2.0f);
    const float hips = Bone(FighterTemplates::k_Hips).Position().y;
    EXPECT_LT(hips, 0.6f);
    EXPECT_GT(hips, -0.1f);
}

// Where the bones stand, and what the physics makes of them.
struct BonesSeen {
    std::vector<Vector3> Positions;
    bool AnyAwake = false;  // simulated and not asleep
    bool AllAsleep = true;
    bool AllOut = true;  // kinematic with the collider off: out of the physics
};

BonesSeen LookAt(const RagdollController& i_Ragdoll) {
    BonesSeen seen;
    for (std::size_t i = 0; i < i_Ragdoll.m_Bodies.size(); ++i) {
        const engine::Rigidbody& body = *i_Ragdoll.m_Bodies[i];
        seen.Positions.push_back(body.Position());
        seen.AnyAwake = seen.AnyAwake || (!body.IsKinematic() && !body.IsSleeping());
        seen.AllAsleep = seen.AllAsleep && !body.IsKinematic() && body.IsSleeping();
        seen.AllOut = seen.AllOut && body.IsKinematic() && !i_Ragdoll.m_Colliders[i]->Enabled();
    }
    return seen;
}

TEST_F(RagdollControllerTest, AFlungBodyFliesAndFallsThenSleepsWhereItCameToRest) {
    m_Ragdoll->ApplyForce(Vector3(0.0f, 12.0f, 6.0f), engine::ForceMode::Impulse);
    engine::Rigidbody& hips = Bone(FighterTemplates::k_Hips);
    float highest = hips.Position().y;
    for (int frame = 0; frame < 48; frame += 3) {  // the flight: 0.8 s, two physics steps or more a turn
        const Vector3 before = hips.Position();
        m_Runner.Step(3);
        ASSERT_TRUE(LookAt(*m_Ragdoll).AnyAwake) << "asleep in flight at frame " << frame;
        EXPECT_GT(glm::distance(hips.Position(), before), 0.01f) << "hung in the air at frame " << frame;
        highest = std::max(highest, hips.Position().y);
    }
    EXPECT_GT(highest, 1.5f);

    m_Runner.RunSeconds(4.0f);
    const BonesSeen rested = LookAt(*m_Ragdoll);
    EXPECT_TRUE(rested.AllAsleep) << "on the arena it stays in the physics, for others to land on";
    EXPECT_LT(hips.Position().y, 0.6f) << "it sleeps where it lies, on the ground";
    m_Runner.RunSeconds(1.0f);
    EXPECT_EQ(LookAt(*m_Ragdoll).Positions, rested.Positions);
}

// Knocked off the arena, it lands on the zone below.
TEST_F(RagdollControllerTest, ABodyAtRestWellBelowTheFloorLeavesThePhysics) {
    GameObject* below = scene().CreateGameObject("Below");
    below->transform().SetPosition(Vector3(100.0f, -8.0f, 0.0f));
    below->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 40.0f));
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    m_Runner.Step(1);
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(0.5f);
    EXPECT_TRUE(LookAt(*m_Ragdoll).AnyAwake) << "it falls first";

    m_Runner.RunSeconds(3.5f);
    const BonesSeen landed = LookAt(*m_Ragdoll);
    EXPECT_TRUE(landed.AllOut);
    EXPECT_LT(m_Ragdoll->CenterPosition().y, -6.5f) << "it lies on the zone below";
    m_Runner.RunSeconds(1.0f);
    EXPECT_EQ(LookAt(*m_Ragdoll).Positions, landed.Positions);
}

TEST_F(RagdollControllerTest, ASleepingBodyFliesAgainWhenHit) {
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(4.0f);
    ASSERT_TRUE(LookAt(*m_Ragdoll).AllAsleep);
    m_Ragdoll->ApplyForce(Vector3(0.0f, 30.0f, 0.0f), engine::ForceMode::Impulse);
    m_Runner.Step(2);
    for (const auto& body : m_Ragdoll->m_Bodies) EXPECT_GT(body->Velocity().y, 1.0f) << body->gameObject().Name();
}

// Off the arena and past everything below it, a body would fall for ever.
TEST_F(RagdollControllerTest, ABodyFallingPastEverythingLeavesThePhysicsFarBelowTheFloor) {
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));  // beyond the ground's edge
    m_Runner.Step(1);
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(2.0f);
    EXPECT_TRUE(LookAt(*m_Ragdoll).AnyAwake) << "still falling, and seen to";
    m_Runner.RunSeconds(2.0f);
    const BonesSeen lost = LookAt(*m_Ragdoll);
    EXPECT_TRUE(lost.AllOut);
    EXPECT_LT(m_Ragdoll->CenterPosition().y, -25.0f);
    EXPECT_GT(m_Ragdoll->CenterPosition().y, -35.0f) << "it stopped once far enough down";
    m_Runner.RunSeconds(1.0f);
    EXPECT_EQ(LookAt(*m_Ragdoll).Positions, lost.Positions);
}

TEST_F(RagdollControllerTest, AFighterThatDiedFallingComesBackWholeAtItsReset) {
    std::vector<Vector3> rest;
    for (const auto& body : m_Ragdoll->m_Bodies) rest.push_back(body->transform().LocalPosition());
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    m_Runner.Step(1);
    m_Fighter->Die();
    m_Runner.RunSeconds(4.0f);
    ASSERT_TRUE(LookAt(*m_Ragdoll).AllOut);

    m_Fighter->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    m_Fighter->ResetCharacter();
    EXPECT_FALSE(m_Fighter->IsDead);
    ExpectLimp(false);
    EXPECT_EQ(Model().Parent(), &RigNode());
    EXPECT_EQ(Model().LocalPosition(), Vector3(0.0f));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const engine::Transform& bone = m_Ragdoll->m_Bodies[i]->transform();
        EXPECT_NEAR(glm::distance(bone.LocalPosition(), rest[i]), 0.0f, 1e-5f) << bone.gameObject().Name();
    }
    m_Runner.Step(2);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_Hips).Position(), Vector3(2.0f, 0.95f, 0.0f)), 0.0f, 1e-3f)
        << "the bones stand on the fighter again";

    m_Ragdoll->ApplyForce(Vector3(0.0f, 30.0f, 0.0f), engine::ForceMode::Impulse);
    m_Runner.Step(2);
    for (const auto& body : m_Ragdoll->m_Bodies) EXPECT_GT(body->Velocity().y, 1.0f) << body->gameObject().Name();
}

}  // namespace
}  // namespace rig_tests
