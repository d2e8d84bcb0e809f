/*
 * Checks the shipped player and bot templates from the outside: that a copy's references point to
 * the right objects, that its physics stays quiet until it is ragdolled, that the skins look
 * different from one another, and that the animator controller fits the rig. Most tests take one
 * fresh copy from the fixture, let the runner advance for a while and then read positions, weights
 * or the log. Whether the application is headless decides if meshes morph and bones move, so the
 * tests that need visible motion switch that mode off before they make a fighter. The last test
 * takes its copies from a real pool instead.
 */
#include "../fighters/rig/RigWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkinnedBody.h"
#include "engine/app/Application.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/services/PoolManager.h"
#include "game/fighters/AnimatorEventListner.h"
#include "game/fighters/CharacterHand.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/MuscleMorph.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/fighters/Player.h"
#include "game/fighters/RagdollController.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/fighters/SpineCollision.h"
#include "game/fighters/eAnimator.h"
#include "game/scene/Layers.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace rig_tests {
namespace {

using CopperleafSDK::ePoolType;
using CopperleafSDK::PoolManager;

class FighterTemplatesTest : public RigWorld, public testing::WithParamInterface<const char*> {};

TEST_P(FighterTemplatesTest, ACopyHasEveryReferenceSet) {
    CharacterBase& fighter = Fighter(GetParam());
    EXPECT_EQ(fighter.gameObject().Tag(), "Character");
    EXPECT_EQ(fighter.gameObject().Layer(), Layers::k_Fighters);
    EXPECT_EQ(fighter.m_LayerMask, static_cast<int>(Layers::k_PunchRayMask));
    // Wrapping the parameter in a std::string compares the text; two bare character pointers would
    // be compared by address.
    if (std::string(GetParam()) == FighterTemplates::k_Player) {
        EXPECT_NE(dynamic_cast<Player*>(&fighter), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<Enemy*>(&fighter), nullptr);
    }

    // The fatal checks on references stand before the lines that follow them, so an unset one ends
    // the test with a message rather than a crash.
    ASSERT_TRUE(fighter.m_Collider);
    EXPECT_NE(dynamic_cast<engine::CapsuleCollider*>(fighter.m_Collider.Get()), nullptr);
    EXPECT_EQ(&fighter.m_Collider->gameObject(), &fighter.gameObject());
    ASSERT_TRUE(fighter.m_Body);
    EXPECT_TRUE(fighter.m_Body->FreezeRotation());
    EXPECT_FALSE(fighter.m_Body->IsKinematic());
    ASSERT_TRUE(fighter.m_CharacterAnimator);
    EXPECT_NE(fighter.m_CharacterAnimator->Controller(), nullptr);
    ASSERT_TRUE(fighter.m_EventListner);
    EXPECT_EQ(fighter.m_EventListner->m_Character.Get(), &fighter);
    // The listener must share the animator's object and lead back to the fighter: the punch clips'
    // events carry the listener's function name, and the fighter is what they concern.
    EXPECT_EQ(&fighter.m_EventListner->gameObject(), &fighter.m_CharacterAnimator->gameObject());

    ASSERT_TRUE(fighter.m_Ragdoll);
    RagdollController& ragdoll = *fighter.m_Ragdoll.Get();
    EXPECT_EQ(ragdoll.m_Animator.Get(), fighter.m_CharacterAnimator.Get());
    EXPECT_EQ(ragdoll.m_Bones.size(), FighterTemplates::k_Bones.size());
    EXPECT_EQ(ragdoll.m_Bones.front()->Name(), FighterTemplates::k_Hips);
    ASSERT_TRUE(ragdoll.m_Parent);
    ASSERT_TRUE(ragdoll.m_Core);
    ASSERT_TRUE(ragdoll.m_Presentation);
    // The core carries a relay with its own link to the fighter. A copy whose relay still pointed
    // at another fighter would pass the null check, hence the comparison with this one.
    auto* relay = ragdoll.m_Core->gameObject().GetComponent<SpineCollision>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->m_Character.Get(), &fighter);

    ASSERT_TRUE(fighter.Character);
    Character& rig = *fighter.Character.Get();
    EXPECT_EQ(rig.m_CharacterBase.Get(), &fighter);
    // The ragdoll hangs under the rig, and its stored parent must be that same transform; the pool
    // test below checks that the hierarchy agrees.
    EXPECT_EQ(&ragdoll.m_Parent->transform(), &rig.transform());
    // Both hands get the same checks. The loop alone would also pass if the two shared a node, so
    // the line after it compares their nodes.
    for (const CharacterHand* hand : {rig.m_RightHand.Get(), rig.m_LeftHand.Get()}) {
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->CharacterBase.Get(), &fighter);
        ASSERT_TRUE(hand->m_HandNode);
        EXPECT_EQ(hand->PunchFx().size(), 4u);
        // One charge effect per charge level. The number comes from the config, so a change to
        // PunchChargeLevels has to be matched by the effects on both hands.
        EXPECT_EQ(hand->ChargeActiveFx().size(),
                  static_cast<std::size_t>(config().GamePlay.PlayerAttacks.PunchChargeLevels));
        EXPECT_FALSE(hand->MuscleFx().empty());
        EXPECT_NE(hand->ScaleUpFx(), nullptr);
        for (const auto& effect : hand->ChargeActiveFx()) EXPECT_FALSE(effect->gameObject().ActiveSelf());
    }
    EXPECT_NE(rig.m_RightHand->m_HandNode.Get(), rig.m_LeftHand->m_HandNode.Get());
    EXPECT_TRUE(rig.m_BodySetter);
    EXPECT_TRUE(rig.m_FistSetter);
    EXPECT_TRUE(rig.m_DieFx);
    EXPECT_TRUE(rig.m_BackUpFx);
    EXPECT_FALSE(rig.m_DieFx->IsPlaying());
    ASSERT_TRUE(rig.m_KnockedDownFx);
    EXPECT_FALSE(rig.m_KnockedDownFx->ActiveSelf());
    EXPECT_TRUE(rig.m_CharacterCanvas);

    // A few frames let the copy's own update code run over these references. The log is not
    // cleared first, so messages from making the copy count as well.
    m_Runner.Step(5);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

TEST_P(FighterTemplatesTest, TheCoreStaysKinematicAndOffUntilRagdolledAndTheBonesHaveNoPhysics) {
    Ground();
    CharacterBase& fighter = Fighter(GetParam());
    // Half a second gives the fighter time to settle, so the values below describe a standing
    // fighter and not just a newly made one.
    m_Runner.RunSeconds(0.5f);
    const RagdollController& ragdoll = *fighter.m_Ragdoll.Get();
    EXPECT_FALSE(ragdoll.IsRagdolled);
    EXPECT_TRUE(ragdoll.m_Core->IsKinematic());
    EXPECT_FALSE(ragdoll.m_CoreCollider->Enabled());
    EXPECT_EQ(ragdoll.m_Core->gameObject().Layer(), Layers::k_RagdollBones);
    // The ragdoll moves as one core body. A rigidbody or collider on a bone would bring in a
    // second set of physics shapes, so both must be absent from the whole list.
    for (const auto& bone : ragdoll.m_Bones) {
        EXPECT_EQ(bone->GetComponent<engine::Rigidbody>(), nullptr) << bone->Name();
        EXPECT_EQ(bone->GetComponent<engine::Collider>(), nullptr) << bone->Name();
    }
    // The core sits inside the fighter's own capsule. If these two layers collided, the two shapes
    // would push each other apart once the core's collider is on.
    EXPECT_FALSE(engine::Physics::LayersCollide(Layers::k_Fighters, Layers::k_RagdollBones));
    EXPECT_NEAR(fighter.transform().Position().y, 0.0f, 0.05f) << "stands on the ground";
}

INSTANTIATE_TEST_SUITE_P(Templates, FighterTemplatesTest,
                         testing::Values(FighterTemplates::k_Player, FighterTemplates::k_Enemy),
                         [](const auto& info) { return std::string(info.param); });

// What a look shows: each mesh's shape, size and colour (the fighter's own colour counting as one).
using Look = std::multiset<std::tuple<std::string, float, float, float, std::string>>;

// Positions are not part of a look, so two skins that differ only in where a mesh sits count as
// the same. As a multiset it ignores the order of the meshes but still tells one box from two
// equal ones.
Look LookOf(const Skin& i_Skin) {
    Look look;
    std::vector<engine::MeshRenderer*> meshes = i_Skin.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    // Parts may hang outside the skin's own object, as a fist's do on the other hand, so they are
    // searched separately.
    for (const auto& part : i_Skin.Parts()) {
        for (auto* mesh : part->GetComponentsInChildren<engine::MeshRenderer>(true)) meshes.push_back(mesh);
    }
    for (const auto* mesh : meshes) {
        const Vector3 scale = mesh->transform().LocalScale();
        // The tint is told by material identity, not by name. Without the common label, the same
        // skin on a blue and on a red fighter would give two different looks.
        const std::string colour = mesh->Material() == i_Skin.FlashMaterial() ? "tint" : mesh->Material()->Name();
        look.emplace(mesh->GetMesh()->Name(), scale.x, scale.y, scale.z, colour);
    }
    return look;
}

class FighterLooksTest : public RigWorld {
protected:
    void ExpectShopLooks(const SkinSetter& i_Setter, int i_Count, eItemType i_Type) {
        // A fatal failure here leaves this helper but not the calling test, so the other setter is
        // still checked.
        ASSERT_EQ(static_cast<int>(i_Setter.Skins().size()), i_Count);
        std::vector<Look> looks;
        for (int i = 0; i < i_Count; ++i) {
            const Skin& skin = *i_Setter.Skins()[static_cast<std::size_t>(i)];
            // A skin's stored index must equal its place in the list, so that either can be used
            // to find it.
            EXPECT_EQ(skin.Index, i);
            EXPECT_EQ(skin.Type, i_Type);
            ASSERT_TRUE(skin.m_SkinnedMesh) << skin.gameObject().Name();
            ASSERT_NE(skin.BlendShapes(), nullptr);
            // The muscle shape has to be the first blend shape, since the headless test below
            // reads its weight at index 0.
            EXPECT_EQ(skin.BlendShapes()->GetBlendShapeIndex(FighterTemplates::k_MuscleShape), 0);
            const Look look = LookOf(skin);
            EXPECT_GE(look.size(), 2u) << skin.gameObject().Name() << " is more than one primitive";
            // The look is added after the count, so it is compared with the earlier skins and not
            // with itself. Outfits and fists come in separate calls and are not compared with each
            // other.
            EXPECT_EQ(std::count(looks.begin(), looks.end(), look), 0) << skin.gameObject().Name() << " repeats a look";
            looks.push_back(look);
        }
    }
};

TEST_F(FighterLooksTest, SixOutfitsAndSixFistsEachWithALookOfItsOwn) {
    const Character& rig = Rig(Fighter());
    ExpectShopLooks(*rig.m_BodySetter.Get(), FighterTemplates::k_OutfitCount, eItemType::Outfit);
    ExpectShopLooks(*rig.m_FistSetter.Get(), FighterTemplates::k_FistCount, eItemType::Fist);
}

TEST_F(FighterLooksTest, WithAWindowTheChestAndArmsGrowWithTheMuscleShape) {
    // Must come before the fighter is made: a copy made headless carries no MuscleMorph, as the
    // next test shows, and its meshes would stay at weight 0.
    engine::Application::SetHeadless(false);
    CharacterBase& fighter = Fighter();
    Character& rig = Rig(fighter);
    const engine::MeshRenderer* chest = rig.m_BodySetter->CurrentSkin()->m_SkinnedMesh.Get();
    std::vector<const engine::MeshRenderer*> arms;
    // The arm meshes are found by object name, so renaming either object in the template makes the
    // count of four below fail.
    fighter.gameObject().ForEachComponentInChildren<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
        const std::string& name = renderer.gameObject().Name();
        if (name == "ArmMesh" || name == "ForearmMesh") arms.push_back(&renderer);
    });
    ASSERT_EQ(arms.size(), 4u);
    ASSERT_TRUE(chest->GetMesh()->HasMorphTarget());
    for (const engine::MeshRenderer* arm : arms) ASSERT_TRUE(arm->GetMesh()->HasMorphTarget());

    // The muscle shape's weight, 0..100, is the meshes' morph weight, 0..1, once its tween is done.
    for (const float size : {100.0f, 38.0f, 0.0f}) {
        // The sizes run downwards, so the meshes must follow a shrinking muscle too. For 38 the
        // chest and the four arm meshes should end at 0.38, and the final 0 shows that nothing
        // sticks.
        rig.SetMuscleBlendShape(size);
        m_Runner.RunSeconds(0.4f);
        EXPECT_NEAR(chest->MorphWeight(), size / 100.0f, 1e-4f);
        for (const engine::MeshRenderer* arm : arms) EXPECT_NEAR(arm->MorphWeight(), size / 100.0f, 1e-4f);
    }

    // At full weight the chest is broader at the shoulders than at the waist, and an arm thicker all round.
    float shoulders = 0.0f;
    float waist = 0.0f;
    const engine::Mesh& torso = *chest->GetMesh();
    // Deltas run parallel to the vertices: entry i is how far vertex i moves at full weight.
    for (std::size_t i = 0; i < torso.Vertices().size(); ++i) {
        const Vector3& p = torso.Vertices()[i].Position;
        // Sideways movement without its sign, so the left and right halves of the chest count
        // alike.
        const float out = std::abs(torso.MorphDeltas()[i].x);
        // The shoulders are the top 35 percent of the mesh's height and the waist the bottom 20
        // percent. For a chest from -0.5 to 0.5 that means above 0.15 and below -0.3, and vertices
        // in between are left out. Each band keeps its largest movement.
        if (p.y > torso.LocalBounds().Max().y - 0.35f * torso.LocalBounds().Size().y) shoulders = std::max(shoulders, out);
        if (p.y < torso.LocalBounds().Min().y + 0.2f * torso.LocalBounds().Size().y) waist = std::max(waist, out);
    }
    // Sets a floor for the growth. If the waist did not move at all, the ratio in the next check
    // would accept even a tiny widening of the shoulders.
    EXPECT_GT(shoulders, 0.25f);
    EXPECT_GT(shoulders, waist * 3.0f);
    const engine::Mesh& arm = *arms.front()->GetMesh();
    for (std::size_t i = 0; i < arm.Vertices().size(); ++i) {
        const Vector3& p = arm.Vertices()[i].Position;
        const Vector3 grown = p + arm.MorphDeltas()[i];
        // Distance from the mesh's y axis must grow by at least 40 percent: a vertex at 0.10 has
        // to reach 0.14. The small allowance absorbs rounding, and a vertex on the axis passes
        // with 0 on both sides.
        EXPECT_GE(std::hypot(grown.x, grown.z), std::hypot(p.x, p.z) * 1.4f - 1e-6f);
        // Exact equality, so the morph may thicken the arm but not lengthen it.
        EXPECT_EQ(grown.y, p.y);
    }
}

TEST_F(FighterLooksTest, HeadlessNothingButTheMuscleShapeIsKept) {
    CharacterBase& fighter = Fighter();
    Rig(fighter).SetMuscleBlendShape(100.0f);
    m_Runner.RunSeconds(0.4f);
    EXPECT_EQ(fighter.gameObject().GetComponentInChildren<MuscleMorph>(true), nullptr);
    // The skin's blend shape still takes the full 100 after the same wait, so game code can read
    // it headless, while the mesh itself stays unmorphed at 0.
    EXPECT_FLOAT_EQ(Rig(fighter).m_BodySetter->CurrentSkin()->BlendShapes()->GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(Rig(fighter).m_BodySetter->CurrentSkin()->m_SkinnedMesh->MorphWeight(), 0.0f);
}

TEST_F(FighterLooksTest, AFistIsWornOnBothHands) {
    const Character& rig = Rig(Fighter());
    const engine::Transform& right = rig.m_RightHand->m_HandNode->transform();
    const engine::Transform& left = rig.m_LeftHand->m_HandNode->transform();
    // A fist skin is one object under the right hand's node, with its parts under the left hand's,
    // so switching a skin has to deal with both.
    for (const auto& skin : rig.m_FistSetter->Skins()) {
        EXPECT_TRUE(skin->transform().IsChildOf(right));
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(skin->Parts().empty());
        for (const auto& part : skin->Parts()) EXPECT_TRUE(part->transform().IsChildOf(left));
    }
}

TEST_F(FighterLooksTest, TheControllerLoadsWithTheFightersParametersAndLayers) {
    auto controller = engine::AnimatorController::Load(FighterTemplates::k_ControllerAsset);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());

    using Type = engine::AnimatorParameterType;
    const std::vector<std::pair<eAnimator, Type>> kinds{
        {eAnimator::Run, Type::Bool},       {eAnimator::RunSpeed, Type::Float}, {eAnimator::Punch, Type::Trigger},
        {eAnimator::LeftArm, Type::Bool},   {eAnimator::PunchSpeed, Type::Float}, {eAnimator::PunchR, Type::Trigger},
        {eAnimator::PunchL, Type::Trigger}, {eAnimator::Victory, Type::Bool},
    };
    for (const auto& [parameter, type] : kinds) {
        // Parameters are looked up by the enum's text, so the asset's names and ToString must stay
        // in step. A missing name gives a negative index, which must not reach the array access.
        const int index = controller->FindParameter(ToString(parameter));
        ASSERT_GE(index, 0) << ToString(parameter);
        EXPECT_EQ(controller->Parameters()[static_cast<std::size_t>(index)].Type, type) << ToString(parameter);
    }
    // For these three it is enough that the name exists; their types are left open.
    for (eAnimator unused : {eAnimator::Hand_R, eAnimator::Hand_L, eAnimator::GetUp}) {
        EXPECT_GE(controller->FindParameter(ToString(unused)), 0) << ToString(unused);
    }
    const auto& punchSpeed = controller->Parameters()[static_cast<std::size_t>(controller->FindParameter("PunchSpeed"))];
    // The punch states take their speed from this parameter, so its default is the pace of a punch
    // before any code sets it.
    EXPECT_FLOAT_EQ(punchSpeed.DefaultFloat, 1.0f);

    // The order of the layers matters as well as their number: the punch test below expects the
    // right arm's state in layer 1 and the left arm's in layer 2.
    ASSERT_EQ(controller->Layers().size(), 3u);
    const auto& base = controller->Layers()[0];
    for (const char* state : {"Idle", "Run", "Victory"}) EXPECT_GE(base.FindState(state), 0) << state;
    EXPECT_EQ(base.States[static_cast<std::size_t>(base.DefaultState)].Name, "Idle");
    // Checks in one direction: a bone the controller names must exist in the rig, but the rig may
    // have bones that the controller leaves alone.
    for (const std::string& bone : controller->BoneNames()) {
        EXPECT_NE(std::find(FighterTemplates::k_Bones.begin(), FighterTemplates::k_Bones.end(), bone),
                  FighterTemplates::k_Bones.end())
            << bone << " is not a bone of the rig";
    }
}

TEST_F(FighterLooksTest, BothPunchStatesPlayAtPunchSpeedAndSendStartImpactEnd) {
    auto controller = engine::AnimatorController::Load(FighterTemplates::k_ControllerAsset);
    ASSERT_NE(controller, nullptr);
    const int speed = controller->FindParameter("PunchSpeed");
    const std::vector<std::pair<int, const char*>> punches{{1, "PunchRight"}, {2, "PunchLeft"}};
    for (const auto& [layerIndex, stateName] : punches) {
        const auto& layer = controller->Layers()[static_cast<std::size_t>(layerIndex)];
        EXPECT_FLOAT_EQ(layer.DefaultWeight, 1.0f);
        const int stateIndex = layer.FindState(stateName);
        ASSERT_GE(stateIndex, 0) << stateName;
        const engine::AnimatorState& state = layer.States[static_cast<std::size_t>(stateIndex)];
        // The state stores the parameter's index, not its name, so it is compared with the index
        // just looked up.
        EXPECT_EQ(state.SpeedParameter, speed);
        ASSERT_TRUE(state.Clip);
        std::vector<int> sent;
        // Below zero, so that an event at time 0 still counts as later than the start. From there
        // the times must rise strictly and stay within the clip, as an event past its end would
        // not be reached.
        float last = -1.0f;
        for (const engine::AnimationEvent& event : state.Clip->Events()) {
            EXPECT_EQ(event.FunctionName, AnimatorEventListner::k_EventFunction);
            EXPECT_GT(event.Time, last);
            EXPECT_LE(event.Time, state.Clip->Length());
            last = event.Time;
            sent.push_back(event.IntParameter);
        }
        // The order is part of the check: a punch has to start, then hit, then end, with one event
        // for each.
        EXPECT_EQ(sent, (std::vector<int>{static_cast<int>(eAnimationEvent::PunchStart),
                                          static_cast<int>(eAnimationEvent::PunchImpact),
                                          static_cast<int>(eAnimationEvent::PunchEnd)}))
            << stateName;
    }
}

// Headless the clips still time the punches (see above) but leave the bones where they are.
TEST_F(FighterLooksTest, HeadlessTheBonesStayPut) {
    Ground();
    CharacterBase& fighter = Fighter();
    const engine::Transform& model = fighter.m_CharacterAnimator->transform();
    // Taken before the punch and compared exactly afterwards, so even a slight movement of the
    // bone fails. The wait of 0.25 seconds is the moment at which the next test finds the arm
    // stretched out.
    const Vector3 fist = model.FindDeep(FighterTemplates::k_FistR)->Position();
    fighter.Animate(eAnimator::PunchR);
    m_Runner.RunSeconds(0.25f);
    EXPECT_EQ(model.FindDeep(FighterTemplates::k_FistR)->Position(), fist);
}

TEST_F(FighterLooksTest, WithAWindowTheControllerSwingsTheRigsArms) {
    engine::Application::SetHeadless(false);
    Ground();
    CharacterBase& fighter = Fighter();
    const engine::Transform& model = fighter.m_CharacterAnimator->transform();
    // Looks the node up again and returns a copy of its position, so values stored earlier keep
    // the old place while the rig moves on.
    auto at = [&](const char* i_Node) { return model.FindDeep(i_Node)->Position(); };
    m_Runner.RunSeconds(0.3f);
    // Measured once on guard and used as the fixed reference for the rest. With the shoulder at z
    // = 0, the right fist must be beyond 0.1 on guard, beyond 0.6 at the impact and back under 0.5
    // at the end.
    const Vector3 shoulder = at(FighterTemplates::k_UpperArmR);
    EXPECT_GT(at(FighterTemplates::k_FistR).z, shoulder.z + 0.1f) << "on guard, fists up in front";

    fighter.Animate(eAnimator::PunchR);
    m_Runner.RunSeconds(0.25f);  // the impact
    const Vector3 fist = at(FighterTemplates::k_FistR);
    EXPECT_GT(fist.z, shoulder.z + 0.6f);
    EXPECT_NEAR(fist.y, shoulder.y, 0.15f);
    EXPECT_LT(at(FighterTemplates::k_FistL).z, shoulder.z + 0.5f) << "the other arm stays on guard";

    // Together with the wait before the impact this makes 0.65 seconds since the punch was
    // started.
    m_Runner.RunSeconds(0.4f);
    EXPECT_LT(at(FighterTemplates::k_FistR).z, shoulder.z + 0.5f) << "back on guard";
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(FighterLooksTest, AFighterPushedOffASmallGroundFalls) {
    Ground(4.0f);
    CharacterBase& fighter = Fighter();
    m_Runner.RunSeconds(0.5f);
    // Makes sure the fighter stood on the ground first, so the fall below is due to the push.
    ASSERT_NEAR(fighter.transform().Position().y, 0.0f, 0.05f);
    fighter.m_Body->SetVelocity(Vector3(12.0f, 0.0f, 0.0f));
    m_Runner.RunSeconds(1.5f);
    EXPECT_GT(fighter.transform().Position().x, 2.0f);
    EXPECT_LT(fighter.transform().Position().y, -2.0f);
    // Compared exactly, because the body's rotation is frozen and the fall should not turn it even
    // slightly.
    EXPECT_EQ(fighter.transform().Rotation(), engine::math::Identity()) << "falls upright";
}

TEST_F(FighterLooksTest, ACopyTakenFromThePoolStandsOnTheGround) {
    Ground();
    GameObject* object = scene().CreateGameObject("PoolManager");
    // The object stays inactive until the definitions and holders are in place, so nothing tied to
    // its activation runs on a half-filled pool.
    object->SetActive(false);
    auto* pool = object->AddComponent<PoolManager>();
    for (auto [kind, name] : {std::pair{ePoolType::Player, FighterTemplates::k_Player},
                              std::pair{ePoolType::Enemy, FighterTemplates::k_Enemy}}) {
        CopperleafSDK::PoolConfig config;
        config.Template = name;
        config.InitialQuantity = 1;
        pool->PoolItemsDefinition[kind] = config;
    }
    pool->CreateHolders();
    object->SetActive(true);

    // The two are placed at x = 2 and x = -2, which keeps them apart and lets the loop below check
    // both with the absolute value of x.
    GameObject* player = pool->Dequeue(ePoolType::Player, Vector3(2.0f, 0.0f, 1.0f));
    GameObject* bot = pool->Dequeue(ePoolType::Enemy, Vector3(-2.0f, 0.0f, 1.0f));
    ASSERT_NE(player, nullptr);
    ASSERT_NE(bot, nullptr);
    // A copy from the pool is reset before use, and the checks below describe its state after
    // that: a free body, no ragdoll, and the ragdoll back under its rig.
    for (GameObject* copy : {player, bot}) copy->GetComponent<CharacterBase>()->ResetCharacter();
    m_Runner.RunSeconds(1.0f);
    for (GameObject* copy : {player, bot}) {
        const Vector3 at = copy->transform().Position();
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << copy->Name();
        EXPECT_NEAR(std::abs(at.x), 2.0f, 0.05f) << copy->Name();
        EXPECT_TRUE(copy->ActiveInHierarchy());
        const auto& fighter = *copy->GetComponent<CharacterBase>();
        EXPECT_FALSE(fighter.m_Body->IsKinematic());
        EXPECT_FALSE(fighter.m_Ragdoll->IsRagdolled);
        EXPECT_EQ(fighter.m_Ragdoll->transform().Parent(), &fighter.Character->transform());
    }
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace rig_tests
