/*
 * Checks how a fighter passes between its animator and one physics body, the core. Going limp, by
 * a switch, a force or death, takes the model and core out from under the fighter and lets physics
 * move the core, while the bones follow it if there is a window. Switching off or resetting puts
 * both back under the rig node. A core at rest sleeps on the arena but leaves the physics far
 * below it. Each test starts from the same animated fighter after five frames on the ground.
 */
#include "RigWorld.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/RagdollController.h"
#include "game/fighters/RagdollPresentation.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <algorithm>
#include <vector>

namespace rig_tests {
namespace {

class RagdollControllerTest : public RigWorld {
protected:
    // The ground comes first so that the fighter has a floor in its first frames. Both stored
    // pointers are borrowed from the scene, which the base class shuts down.
    RagdollControllerTest() {
        Ground();
        m_Fighter = &Fighter();
        m_Ragdoll = m_Fighter->m_Ragdoll.Get();
        m_Runner.Step(5);
    }

    engine::Transform& Model() { return m_Ragdoll->transform(); }
    engine::Transform& RigNode() { return Rig(*m_Fighter).transform(); }
    // The search starts at the model and not at the fighter, so it also works while the model
    // hangs elsewhere. The name must exist, because the result is dereferenced unchecked.
    engine::Transform& Bone(const char* i_Name) { return *Model().FindDeep(i_Name); }
    engine::Rigidbody& Core() { return *m_Ragdoll->m_Core.Get(); }
    bool CoreAwake() { return !Core().IsKinematic() && !Core().IsSleeping(); }
    // An animated fighter's core is also kinematic with its collider off, so this says that the
    // core left the physics only while the fighter is limp.
    bool CoreOut() { return Core().IsKinematic() && !m_Ragdoll->m_CoreCollider->Enabled(); }

    // Four states have to change together: the flag, the animator, the core's kinematic mode and
    // its collider. The limp half no longer holds once a core has left the physics, as that core
    // is kinematic again.
    void ExpectLimp(bool i_Limp) {
        EXPECT_EQ(m_Ragdoll->IsRagdolled, i_Limp);
        EXPECT_EQ(m_Ragdoll->m_Animator->Enabled(), !i_Limp);
        EXPECT_EQ(Core().IsKinematic(), !i_Limp);
        EXPECT_EQ(m_Ragdoll->m_CoreCollider->Enabled(), i_Limp);
    }

    // World positions in the order of the bone list. The hips come first, which the flight
    // comparison relies on.
    std::vector<Vector3> BonePositions() {
        std::vector<Vector3> positions;
        for (const auto& bone : m_Ragdoll->m_Bones) positions.push_back(bone->transform().Position());
        return positions;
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

TEST_F(RagdollControllerTest, OnThenOffReturnsModelAndCoreUnderTheirFighterAtTheRootsPlace) {
    // A window is needed here: headless the bones stay put, and the check that the elbow has moved
    // would fail.
    engine::Application::SetHeadless(false);
    const Vector3 elbowRest = Bone(FighterTemplates::k_LowerArmR).LocalPosition();
    m_Ragdoll->Ragdoll(true);
    EXPECT_EQ(Model().Parent(), nullptr) << "without a level the ragdoll hangs at the scene root";
    EXPECT_EQ(Core().transform().Parent(), nullptr);
    // Multiplying by the mass makes the impulse a change of velocity, here 3 up and 4 forward
    // whatever the core weighs.
    m_Ragdoll->ApplyForce(Vector3(0.0f, 3.0f, 4.0f) * FighterTemplates::k_CoreMass, engine::ForceMode::Impulse);
    m_Runner.RunSeconds(0.5f);
    EXPECT_NE(Bone(FighterTemplates::k_LowerArmR).LocalPosition(), elbowRest);

    const Vector3 moved(3.0f, 0.0f, -2.0f);
    // The core and model are detached by now, so moving the fighter leaves them behind, and
    // switching off has to fetch them to the new place.
    m_Fighter->transform().SetPosition(moved);
    m_Ragdoll->Ragdoll(false);
    EXPECT_EQ(Model().Parent(), &RigNode());
    EXPECT_EQ(Model().LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(Model().LocalRotation(), engine::math::Identity());
    EXPECT_EQ(Core().transform().Parent(), &RigNode());
    // Core and hips both belong 0.95 above the root, so with the root at (3, 0, -2) they return to
    // (3, 0.95, -2).
    EXPECT_NEAR(glm::distance(Core().Position(), moved + Vector3(0.0f, 0.95f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_LowerArmR).LocalPosition(), elbowRest), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_Hips).Position(), moved + Vector3(0.0f, 0.95f, 0.0f)), 0.0f,
                1e-4f);
}

TEST_F(RagdollControllerTest, ALimpFighterHangsUnderTheCurrentLevelKeepingItsPlace) {
    GameManager* manager = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
    m_Runner.Step(1);  // past its first reset, which sent the fighter to its pool
    m_Fighter->gameObject().SetActive(true);
    GameObject* levelObject = scene().CreateGameObject("Arena");
    // The level is set off by 10 on purpose: changing the parent while keeping the local position
    // would shift the model and core by that much.
    levelObject->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    manager->CurrentLevel = levelObject->AddComponent<Level>();

    const Vector3 before = Model().Position();
    const Vector3 coreBefore = Core().Position();
    m_Ragdoll->Ragdoll(true);
    EXPECT_EQ(Model().Parent(), &levelObject->transform());
    EXPECT_EQ(Core().transform().Parent(), &levelObject->transform());
    EXPECT_NEAR(glm::distance(Model().Position(), before), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Core().Position(), coreBefore), 0.0f, 1e-5f);
}

TEST_F(RagdollControllerTest, ApplyingAnImpulseSwitchesTheRagdollOnAndFlingsTheCoreByItOverItsMass) {
    const Vector3 impulse(0.0f, 30.0f, 12.0f);
    // The ragdoll has not been switched on before this call, and its state is checked before any
    // frame runs, so the call itself must do the switching.
    m_Ragdoll->ApplyForce(impulse, engine::ForceMode::Impulse);
    ExpectLimp(true);
    m_Runner.Step(2);
    const Vector3 expected = impulse / FighterTemplates::k_CoreMass;
    // Along z only drag acts, so one physics step of 0.02 s scales the speed by 1 - drag * 0.02.
    // Gravity also pulls on y, hence the wider tolerance there.
    EXPECT_NEAR(Core().Velocity().z, expected.z * (1.0f - FighterTemplates::k_CoreDrag * 0.02f), 0.05f);
    EXPECT_NEAR(Core().Velocity().y, expected.y, 0.5f) << "less what gravity and drag took in a step";
    EXPECT_EQ(m_Ragdoll->CenterPosition(), Core().Position());
    EXPECT_GT(m_Ragdoll->CenterPosition().y, 0.95f);
}

TEST_F(RagdollControllerTest, AFlungCoreFliesAndFallsThenSleepsWhereItCameToRest) {
    m_Ragdoll->ApplyForce(Vector3(0.0f, 6.0f, 3.0f) * FighterTemplates::k_CoreMass, engine::ForceMode::Impulse);
    float highest = Core().Position().y;
    for (int frame = 0; frame < 60; frame += 3) {  // the flight: two physics steps or more a turn
        const Vector3 before = Core().Position();
        // Three frames of 1/60 s last 0.05 s, enough for two steps of 0.02 s. A core that has not
        // moved is therefore really hanging, and not just between steps.
        m_Runner.Step(3);
        ASSERT_TRUE(CoreAwake()) << "asleep in flight at frame " << frame;
        EXPECT_GT(glm::distance(Core().Position(), before), 0.01f) << "hung in the air at frame " << frame;
        highest = std::max(highest, Core().Position().y);
    }
    EXPECT_GT(highest, 2.0f);

    m_Runner.RunSeconds(4.0f);
    // Sleeping is not the same as leaving the physics: the body rests but can still be hit, which
    // the second impulse below depends on.
    EXPECT_TRUE(Core().IsSleeping()) << "on the arena it stays in the physics, for others to land on";
    EXPECT_NEAR(Core().Position().y, FighterTemplates::k_CoreRadius, 0.05f) << "it lies on the ground";
    const Vector3 rested = Core().Position();
    m_Runner.RunSeconds(1.0f);
    // Exact equality is meant: a sleeping body must not creep at all.
    EXPECT_EQ(Core().Position(), rested);

    m_Ragdoll->ApplyForce(Vector3(0.0f, 3.0f, 0.0f) * FighterTemplates::k_CoreMass, engine::ForceMode::Impulse);
    m_Runner.Step(2);
    EXPECT_GT(Core().Velocity().y, 1.0f) << "a sleeping core flies again when hit";
}

// Knocked off the arena, it lands on the zone below.
TEST_F(RagdollControllerTest, ACoreAtRestWellBelowTheFloorLeavesThePhysics) {
    GameObject* below = scene().CreateGameObject("Below");
    // The box is 1 high, so its top is at y = -7.5. It spans x from 80 to 120, well beyond the
    // ground, which ends at x = 20.
    below->transform().SetPosition(Vector3(100.0f, -8.0f, 0.0f));
    below->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 40.0f));
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    m_Runner.Step(1);
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(0.5f);
    EXPECT_TRUE(CoreAwake()) << "it falls first";

    m_Runner.RunSeconds(3.5f);
    // Here the core becomes kinematic and loses its collider, where at arena height it would
    // merely sleep.
    EXPECT_TRUE(CoreOut());
    EXPECT_LT(m_Ragdoll->CenterPosition().y, -6.5f) << "it lies on the zone below";
    const Vector3 landed = Core().Position();
    m_Runner.RunSeconds(1.0f);
    EXPECT_EQ(Core().Position(), landed);
}

// Off the arena and past everything below it, a body would fall for ever.
TEST_F(RagdollControllerTest, ACoreFallingPastEverythingLeavesThePhysicsFarBelowTheFloor) {
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));  // beyond the ground's edge
    m_Runner.Step(1);
    m_Ragdoll->Ragdoll(true);
    m_Runner.RunSeconds(2.0f);
    EXPECT_TRUE(CoreAwake()) << "still falling, and seen to";
    m_Runner.RunSeconds(2.0f);
    EXPECT_TRUE(CoreOut());
    EXPECT_LT(m_Ragdoll->CenterPosition().y, -25.0f);
    // The two bounds form a band: the core must fall past -25 but be stopped before -35.
    EXPECT_GT(m_Ragdoll->CenterPosition().y, -35.0f) << "it stopped once far enough down";
}

TEST_F(RagdollControllerTest, AFighterThatDiedFallingComesBackWholeAtItsReset) {
    engine::Application::SetHeadless(false);
    std::vector<Vector3> rest;
    // Local positions are kept because the fighter is moved before the comparison, which would
    // change the world positions.
    for (const auto& bone : m_Ragdoll->m_Bones) rest.push_back(bone->transform().LocalPosition());
    m_Fighter->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    m_Runner.Step(1);
    m_Fighter->Die();
    m_Runner.RunSeconds(4.0f);
    ASSERT_TRUE(CoreOut());

    // The new place is set before the reset, since the model and core are put back relative to the
    // root.
    m_Fighter->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    m_Fighter->ResetCharacter();
    EXPECT_FALSE(m_Fighter->IsDead);
    ExpectLimp(false);
    EXPECT_EQ(Model().Parent(), &RigNode());
    EXPECT_EQ(Model().LocalPosition(), Vector3(0.0f));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const engine::Transform& bone = m_Ragdoll->m_Bones[i]->transform();
        EXPECT_NEAR(glm::distance(bone.LocalPosition(), rest[i]), 0.0f, 1e-5f) << bone.gameObject().Name();
    }
    m_Runner.Step(2);
    EXPECT_NEAR(glm::distance(Bone(FighterTemplates::k_Hips).Position(), Vector3(2.0f, 0.95f, 0.0f)), 0.0f, 1e-3f)
        << "the bones stand on the fighter again";
    // This core had left the physics, so gaining speed from an impulse shows that the reset made
    // it usable again.
    m_Ragdoll->ApplyForce(Vector3(0.0f, 3.0f, 0.0f) * FighterTemplates::k_CoreMass, engine::ForceMode::Impulse);
    m_Runner.Step(2);
    EXPECT_GT(Core().Velocity().y, 1.0f);
}

// The bones are presentation: with a window they flop around the core, headless they stay put,
// and either way the core flies the same path.
TEST_F(RagdollControllerTest, WithAWindowTheBonesFlopAroundTheCoreWhichFliesAsItDoesHeadless) {
    const Vector3 fling = Vector3(0.0f, 6.0f, 4.0f) * FighterTemplates::k_CoreMass;
    auto flight = [&](bool i_Headless, std::vector<Vector3>* o_Bones) {
        engine::Application::SetHeadless(i_Headless);
        // The reset gives both flights the same start, whatever the one before left behind.
        m_Fighter->ResetCharacter();
        m_Fighter->transform().SetPosition(Vector3(0.0f));
        m_Runner.Step(2);
        const std::vector<Vector3> before = BonePositions();
        m_Ragdoll->ApplyForce(fling, engine::ForceMode::Impulse);
        // Frames and physics steps fall differently in each run: the path is the core's places
        // step by step.
        std::vector<Vector3> path{Core().Position()};
        for (int frame = 0; frame < 150; ++frame) {
            m_Runner.Step(1);
            // A frame without a physics step leaves the core in place and adds nothing, so the
            // path does not depend on how frames and steps line up.
            if (Core().Position() != path.back()) path.push_back(Core().Position());
        }
        // The runs may record different numbers of steps, so both paths are cut to the first 80
        // places. The flight has to last that long, as a shorter path would be padded.
        path.resize(80);
        *o_Bones = BonePositions();
        if (i_Headless) {
            EXPECT_EQ(*o_Bones, before) << "headless, nothing moves the bones";
        }
        return path;
    };
    std::vector<Vector3> shown;
    std::vector<Vector3> unshown;
    const std::vector<Vector3> drawn = flight(false, &shown);
    EXPECT_TRUE(m_Ragdoll->m_Presentation->IsShowing());
    const std::vector<Vector3> headless = flight(true, &unshown);
    EXPECT_FALSE(m_Ragdoll->m_Presentation->IsShowing());
    EXPECT_EQ(drawn, headless);

    // Shown, the body lies around the core, on the floor and in one piece.
    const Vector3 core = Core().Position();
    // The bones come from the first flight but the core from the second, so this holds only
    // because both flights end at the same place.
    EXPECT_NEAR(glm::distance(shown.front(), core), 0.0f, 1e-4f) << "the hips ride on the core";
    for (const Vector3& bone : shown) {
        EXPECT_GT(bone.y, -0.01f);
        EXPECT_LT(glm::distance(bone, core), 1.6f);
    }
    const float forearm = glm::distance(Bone(FighterTemplates::k_LowerArmR).Position(),
                                        Bone(FighterTemplates::k_HandR).Position());
    EXPECT_NEAR(forearm, 0.3f, 0.03f) << "bones keep their length";
}

}  // namespace
}  // namespace rig_tests
