#include "RigWorld.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/RagdollController.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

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

}  // namespace
}  // namespace rig_tests
