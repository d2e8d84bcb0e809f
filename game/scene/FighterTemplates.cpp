/*
 * Assembles a complete fighter, player or enemy, under an empty root object. Register ties the two
 * template names to their builders, and both builders go through BuildFighter, which adds the
 * root's collider and body, then a rig with a model, bones, meshes, looks, hands and effects.
 * Tables describe the skeleton and the looks, and the helper functions turn their rows into scene
 * objects. The bones come first because meshes, fists and looks are hung on them by name. The
 * references between the components are filled in along the way and finished at the end.
 */
#include "game/scene/FighterTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/SkinnedBody.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/fighters/AnimatorEventListner.h"
#include "game/fighters/Character.h"
#include "game/fighters/CharacterHand.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/MuscleMorph.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/fighters/Player.h"
#include "game/fighters/RagdollController.h"
#include "game/fighters/RagdollPresentation.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/fighters/SpineCollision.h"
#include "game/fighters/eTags.h"
#include "game/scene/Layers.h"
#include "game/scene/MuscleMeshes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vector3;
using FT = FighterTemplates;

// ---- materials -------------------------------------------------------------------------------

// The colour a look shows before the fighter's own colour is given.
constexpr const char* k_Tint = nullptr;
// AddMesh falls back to this material when a part asks for the null k_Tint.
constexpr const char* k_DefaultTint = "Fighter_Tint";
constexpr const char* k_SkinTone = "Fighter_SkinTone";
constexpr const char* k_Cloth = "Fighter_Cloth";
constexpr const char* k_Shoe = "Fighter_Shoe";
constexpr const char* k_White = "Fighter_White";
constexpr const char* k_Black = "Fighter_Black";
constexpr const char* k_Steel = "Fighter_Steel";
constexpr const char* k_Glow = "Fighter_Glow";
constexpr const char* k_Scarlet = "Fighter_Scarlet";
constexpr const char* k_Yellow = "Fighter_Yellow";
constexpr const char* k_Glass = "Fighter_Glass";
constexpr const char* k_Visor = "Fighter_Visor";

// Holds a colour for each material name above. A new name needs an entry here too, because
// RigMaterial looks it up with at(), which throws std::out_of_range for an unknown key.
const std::map<std::string, Color>& RigColors() {
    static const std::map<std::string, Color> k_Colors{
        {k_DefaultTint, {0.85f, 0.85f, 0.85f, 1.0f}}, {k_SkinTone, {0.96f, 0.78f, 0.62f, 1.0f}},
        {k_Cloth, {0.25f, 0.25f, 0.3f, 1.0f}},        {k_Shoe, {0.15f, 0.12f, 0.1f, 1.0f}},
        {k_White, {0.97f, 0.97f, 0.97f, 1.0f}},       {k_Black, {0.08f, 0.08f, 0.1f, 1.0f}},
        {k_Steel, {0.62f, 0.66f, 0.7f, 1.0f}},        {k_Glow, {0.3f, 0.95f, 1.0f, 1.0f}},
        {k_Scarlet, {0.9f, 0.1f, 0.12f, 1.0f}},       {k_Yellow, {1.0f, 0.85f, 0.15f, 1.0f}},
        {k_Glass, {0.8f, 0.9f, 1.0f, 0.35f}},         {k_Visor, {0.85f, 0.6f, 0.15f, 1.0f}},
    };
    return k_Colors;
}

// The shared material of that name, with the rig's colour and the flash properties.
std::shared_ptr<engine::Material> RigMaterial(const std::string& i_Name) {
    std::shared_ptr<engine::Material> material = engine::MaterialLibrary::Get(i_Name);
    // The main colour is written again on each call, while the flash and rim values are set just
    // once, when the material lacks them. A changed rim or flash value therefore survives the
    // building of another fighter, but a changed main colour on this shared material does not.
    material->SetMainColor(RigColors().at(i_Name));
    if (!material->HasFloat(Skin::k_BlinkName)) material->SetFloat(Skin::k_BlinkName, 0.0f);
    if (!material->HasColor(Skin::k_BlinkColor)) material->SetColor(Skin::k_BlinkColor, Color(1.0f));
    // A light edge that lifts the fighter off the floor.
    if (!material->HasFloat("_Rim")) material->SetFloat("_Rim", 1.0f);
    return material;
}

// Position, turn and scale are all local to the parent, so a mesh hung on a bone follows that
// bone. A null material stands for the fighter's tint.
GameObject& AddMesh(GameObject& i_Parent, const std::string& i_Name, PrimitiveMesh i_Shape, const Vector3& i_Position,
                    const Vector3& i_Scale, const char* i_Material, const Vector3& i_Euler = Vector3(0.0f)) {
    GameObject* object = i_Parent.scene().CreateGameObject(i_Name, &i_Parent.transform());
    object->transform().SetLocalPosition(i_Position);
    object->transform().SetLocalEulerAngles(i_Euler);
    object->transform().SetLocalScale(i_Scale);
    object->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(i_Shape),
                                               RigMaterial(i_Material ? i_Material : k_DefaultTint));
    return *object;
}

// ---- skeleton --------------------------------------------------------------------------------

struct BoneSpec {
    // Serves as the object's name and as the key under which children, meshes and looks find the
    // bone, so it must be unique in the table.
    const char* Name;
    const char* Parent;  // null: the model
    Vector3 Position;
    Vector3 Tip;  // where a bone without children ends, in its own frame
};

// A figure about 2.15 units tall standing on its root; arms hang from the shoulders.
const std::vector<BoneSpec>& Skeleton() {
    // Positions are relative to the parent bone. The head's base is at 0.95 + 0.15 + 0.6 = 1.7 and
    // its tip 0.45 higher, at 2.15; a lower leg starts at 0.95 - 0.05 - 0.43 = 0.47 and its tip
    // comes down to 0. A parent must stand before its children, since BuildSkeleton looks it up
    // among the bones already made, and the hips must stay first, since BuildCore takes its
    // position from the front entry.
    static const std::vector<BoneSpec> k_Bones{
        {FT::k_Hips, nullptr, {0.0f, 0.95f, 0.0f}, {}},
        {FT::k_Spine, FT::k_Hips, {0.0f, 0.15f, 0.0f}, {}},
        {FT::k_Head, FT::k_Spine, {0.0f, 0.6f, 0.0f}, {0.0f, 0.45f, 0.0f}},
        {FT::k_UpperArmR, FT::k_Spine, {0.38f, 0.52f, 0.0f}, {}},
        {FT::k_LowerArmR, FT::k_UpperArmR, {0.0f, -0.34f, 0.0f}, {}},
        {FT::k_HandR, FT::k_LowerArmR, {0.0f, -0.3f, 0.0f}, {0.0f, -0.22f, 0.0f}},
        {FT::k_UpperArmL, FT::k_Spine, {-0.38f, 0.52f, 0.0f}, {}},
        {FT::k_LowerArmL, FT::k_UpperArmL, {0.0f, -0.34f, 0.0f}, {}},
        {FT::k_HandL, FT::k_LowerArmL, {0.0f, -0.3f, 0.0f}, {0.0f, -0.22f, 0.0f}},
        {FT::k_UpperLegR, FT::k_Hips, {0.14f, -0.05f, 0.0f}, {}},
        {FT::k_LowerLegR, FT::k_UpperLegR, {0.0f, -0.43f, 0.0f}, {0.0f, -0.47f, 0.05f}},
        {FT::k_UpperLegL, FT::k_Hips, {-0.14f, -0.05f, 0.0f}, {}},
        {FT::k_LowerLegL, FT::k_UpperLegL, {0.0f, -0.43f, 0.0f}, {0.0f, -0.47f, 0.05f}},
    };
    return k_Bones;
}

using BoneMap = std::map<std::string, GameObject*>;

// The bones are plain nodes: the animator turns them while the fighter stands, and the
// presentation flops them while it is down.
BoneMap BuildSkeleton(GameObject& i_Model, RagdollController& i_Ragdoll, RagdollPresentation& i_Presentation) {
    BoneMap bones;
    std::map<std::string, int> indices;
    for (const BoneSpec& spec : Skeleton()) {
        // A parent listed after its child would make at() throw here.
        GameObject* parent = spec.Parent ? bones.at(spec.Parent) : &i_Model;
        GameObject* bone = i_Model.scene().CreateGameObject(spec.Name, &parent->transform());
        bone->transform().SetLocalPosition(spec.Position);
        i_Ragdoll.m_Bones.emplace_back(bone);
        // Bones are handed over in table order, so the parent's index is its place in that order;
        // -1 marks the hips, which hang on the model.
        i_Presentation.AddBone(*bone, spec.Parent ? indices.at(spec.Parent) : -1, spec.Tip);
        // Since C++17 the right side of an assignment is evaluated first, so the size is read
        // before the new key goes in: hips get 0, spine 1, head 2. Under an older standard the
        // order is open and the numbers could start at 1.
        indices[spec.Name] = static_cast<int>(indices.size());
        bones[spec.Name] = bone;
    }
    return bones;
}

// The one body the game follows while the fighter is down: a ball at the hips, sliding rather
// than rolling so that it comes to rest.
void BuildCore(GameObject& i_Rig, RagdollController& i_Ragdoll, CharacterBase& i_Fighter) {
    GameObject* core = i_Rig.scene().CreateGameObject("Core", &i_Rig.transform());
    core->SetLayer(Layers::k_RagdollBones);
    // The core hangs on the rig, not on the hips bone, so the animator's turning of the bones does
    // not carry it along. The model is given no offset from the rig, so the same local position
    // puts the ball on the hips at rest.
    core->transform().SetLocalPosition(Skeleton().front().Position);
    auto* sphere = core->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(FT::k_CoreRadius);
    // The collider starts disabled and the body kinematic, so the core takes no part in collisions
    // and is not pushed by forces until both are switched.
    sphere->SetEnabled(false);
    auto* body = core->AddComponent<engine::Rigidbody>();
    body->SetMass(FT::k_CoreMass);
    body->SetDrag(FT::k_CoreDrag);
    body->SetFreezeRotation(true);
    body->SetIsKinematic(true);
    core->AddComponent<SpineCollision>()->m_Character = &i_Fighter;
    i_Ragdoll.m_Core = body;
    i_Ragdoll.m_CoreCollider = sphere;
}

// The body every look is worn over: head, limbs and shoes. Gives the arms' meshes, which grow
// with the muscle shape.
std::vector<engine::Ref<engine::MeshRenderer>> BuildBaseBody(const BoneMap& i_Bones) {
    std::vector<engine::Ref<engine::MeshRenderer>> arms;
    // Replaces the plain mesh that AddMesh gave with the muscle version and keeps the renderer for
    // the caller. The shape is fixed to a capsule, so a limb passed in here must be one as well.
    const auto muscled = [&arms](GameObject& i_Mesh) {
        auto* renderer = i_Mesh.GetComponent<engine::MeshRenderer>();
        renderer->SetMesh(MuscleMeshes::Limb(PrimitiveMesh::Capsule));
        arms.emplace_back(renderer);
    };
    const Vector3 none(0.0f);
    AddMesh(*i_Bones.at(FT::k_Head), "HeadMesh", PrimitiveMesh::Sphere, {0.0f, 0.2f, 0.0f}, Vector3(0.46f), k_SkinTone);
    // The right side has positive x, as in the skeleton: side 1 puts Eye_R at 0.09 and side -1
    // puts Eye_L at -0.09.
    for (float side : {1.0f, -1.0f}) {
        GameObject& head = *i_Bones.at(FT::k_Head);
        AddMesh(head, side > 0 ? "Eye_R" : "Eye_L", PrimitiveMesh::Sphere, {0.09f * side, 0.25f, 0.2f},
                Vector3(0.07f), k_Black);
    }
    AddMesh(*i_Bones.at(FT::k_Hips), "PelvisMesh", PrimitiveMesh::Capsule, none, {0.45f, 0.12f, 0.28f}, k_Cloth,
            {0.0f, 0.0f, 90.0f});
    // An upper arm is 0.34 long, from the shoulder to the next bone, so its mesh is centred
    // halfway, at -0.17. The forearm does the same with 0.3 and -0.15. Changing a bone's length
    // means moving its mesh too.
    for (const char* arm : {FT::k_UpperArmR, FT::k_UpperArmL}) {
        muscled(AddMesh(*i_Bones.at(arm), "ArmMesh", PrimitiveMesh::Capsule, {0.0f, -0.17f, 0.0f},
                        {0.18f, 0.17f, 0.18f}, k_SkinTone));
    }
    for (const char* arm : {FT::k_LowerArmR, FT::k_LowerArmL}) {
        muscled(AddMesh(*i_Bones.at(arm), "ForearmMesh", PrimitiveMesh::Capsule, {0.0f, -0.15f, 0.0f},
                        {0.16f, 0.15f, 0.16f}, k_SkinTone));
    }
    for (const char* leg : {FT::k_UpperLegR, FT::k_UpperLegL}) {
        AddMesh(*i_Bones.at(leg), "ThighMesh", PrimitiveMesh::Capsule, {0.0f, -0.22f, 0.0f}, {0.2f, 0.22f, 0.2f},
                k_Cloth);
    }
    for (const char* leg : {FT::k_LowerLegR, FT::k_LowerLegL}) {
        AddMesh(*i_Bones.at(leg), "ShinMesh", PrimitiveMesh::Capsule, {0.0f, -0.22f, 0.0f}, {0.18f, 0.22f, 0.18f},
                k_SkinTone);
        AddMesh(*i_Bones.at(leg), "Shoe", PrimitiveMesh::Box, {0.0f, -0.43f, 0.05f}, {0.2f, 0.08f, 0.3f}, k_Shoe);
    }
    return arms;
}

// ---- looks -----------------------------------------------------------------------------------

struct PartSpec {
    const char* Bone;  // for a fist: null, the fist node of each hand
    PrimitiveMesh Mesh;
    Vector3 Position;
    Vector3 Scale;
    const char* Material;  // k_Tint: the fighter's colour
    Vector3 Euler{0.0f};
};

// The first part is the look's mesh (colour, flash, muscle shape); the rest dress it.
struct LookSpec {
    // Names the look's node and its first mesh; later parts add their number, as in "Robot 1".
    const char* Name;
    std::vector<PartSpec> Parts;
};

// A look's place in the list becomes its Skin::Index, from Boxer at 0 to Astronaut at 5, so
// reordering changes which outfit an index selects and new looks belong at the end. The first part
// of each outfit sits on the spine, which makes the spine the home of the look's node, and it uses
// the tint because it carries the fighter's colour.
const std::vector<LookSpec>& Outfits() {
    using P = PrimitiveMesh;
    static const std::vector<LookSpec> k_Outfits{
        {"Boxer",
         {
             {FT::k_Spine, P::Capsule, {0.0f, 0.3f, 0.0f}, {0.55f, 0.33f, 0.35f}, k_Tint},
             {FT::k_Hips, P::Cylinder, {0.0f, -0.08f, 0.0f}, {0.56f, 0.14f, 0.36f}, k_Tint},
             {FT::k_Hips, P::Cylinder, {0.0f, 0.07f, 0.0f}, {0.57f, 0.03f, 0.37f}, k_White},
             {FT::k_Head, P::Cylinder, {0.0f, 0.3f, 0.0f}, {0.49f, 0.03f, 0.49f}, k_Scarlet},
         }},
        {"Robot",
         {
             {FT::k_Spine, P::Box, {0.0f, 0.3f, 0.0f}, {0.65f, 0.6f, 0.4f}, k_Tint},
             {FT::k_Spine, P::Box, {0.0f, 0.35f, 0.2f}, {0.35f, 0.25f, 0.03f}, k_Steel},
             {FT::k_Head, P::Box, {0.0f, 0.2f, 0.0f}, {0.5f, 0.45f, 0.5f}, k_Steel},
             {FT::k_Head, P::Box, {0.0f, 0.25f, 0.25f}, {0.35f, 0.08f, 0.02f}, k_Glow},
             {FT::k_Head, P::Cylinder, {0.0f, 0.5f, 0.0f}, {0.04f, 0.1f, 0.04f}, k_Steel},
             {FT::k_Head, P::Sphere, {0.0f, 0.62f, 0.0f}, Vector3(0.08f), k_Glow},
             {FT::k_Hips, P::Box, {0.0f, -0.05f, 0.0f}, {0.5f, 0.25f, 0.35f}, k_Steel},
         }},
        {"Knight",
         {
             {FT::k_Spine, P::Cylinder, {0.0f, 0.3f, 0.0f}, {0.55f, 0.32f, 0.35f}, k_Tint},
             {FT::k_Spine, P::Box, {0.0f, 0.38f, 0.16f}, {0.45f, 0.35f, 0.06f}, k_Steel},
             {FT::k_Head, P::Cylinder, {0.0f, 0.2f, 0.0f}, {0.5f, 0.25f, 0.5f}, k_Steel},
             {FT::k_Head, P::Box, {0.0f, 0.22f, 0.24f}, {0.35f, 0.05f, 0.03f}, k_Black},
             {FT::k_Head, P::Sphere, {0.0f, 0.52f, 0.0f}, {0.1f, 0.25f, 0.1f}, k_Tint},
             {FT::k_UpperArmR, P::Sphere, {0.0f, 0.0f, 0.0f}, {0.28f, 0.22f, 0.28f}, k_Steel},
             {FT::k_UpperArmL, P::Sphere, {0.0f, 0.0f, 0.0f}, {0.28f, 0.22f, 0.28f}, k_Steel},
         }},
        {"Ninja",
         {
             {FT::k_Spine, P::Capsule, {0.0f, 0.3f, 0.0f}, {0.45f, 0.32f, 0.3f}, k_Tint},
             {FT::k_Spine, P::Cylinder, {0.0f, 0.02f, 0.0f}, {0.47f, 0.03f, 0.32f}, k_Black},
             {FT::k_Head, P::Sphere, {0.0f, 0.2f, 0.0f}, Vector3(0.5f), k_Black},
             {FT::k_Head, P::Box, {0.0f, 0.24f, 0.23f}, {0.3f, 0.06f, 0.03f}, k_SkinTone},
             {FT::k_Head, P::Box, {0.06f, 0.28f, -0.3f}, {0.05f, 0.05f, 0.22f}, k_Tint, {20.0f, 15.0f, 0.0f}},
         }},
        {"Clown",
         {
             {FT::k_Spine, P::Sphere, {0.0f, 0.3f, 0.05f}, {0.75f, 0.7f, 0.6f}, k_Tint},
             {FT::k_Spine, P::Sphere, {0.0f, 0.45f, 0.33f}, Vector3(0.1f), k_White},
             {FT::k_Spine, P::Sphere, {0.0f, 0.25f, 0.35f}, Vector3(0.1f), k_White},
             {FT::k_Spine, P::Cylinder, {0.0f, 0.62f, 0.0f}, {0.6f, 0.04f, 0.6f}, k_White},
             {FT::k_Head, P::Sphere, {0.0f, 0.18f, 0.27f}, Vector3(0.12f), k_Scarlet},
             {FT::k_Head, P::Cylinder, {0.0f, 0.5f, 0.0f}, {0.3f, 0.12f, 0.3f}, k_Yellow},
         }},
        {"Astronaut",
         {
             {FT::k_Spine, P::Capsule, {0.0f, 0.3f, 0.0f}, {0.7f, 0.36f, 0.5f}, k_Tint},
             {FT::k_Spine, P::Box, {0.0f, 0.3f, -0.3f}, {0.5f, 0.5f, 0.2f}, k_White},
             {FT::k_Spine, P::Box, {0.0f, 0.35f, 0.26f}, {0.2f, 0.12f, 0.04f}, k_Steel},
             {FT::k_Head, P::Sphere, {0.0f, 0.2f, 0.0f}, Vector3(0.65f), k_Glass},
             {FT::k_Head, P::Sphere, {0.0f, 0.2f, 0.12f}, {0.45f, 0.35f, 0.45f}, k_Visor},
         }},
    };
    return k_Outfits;
}

// Built on the right fist and mirrored onto the left.
const std::vector<LookSpec>& Fists() {
    using P = PrimitiveMesh;
    // The place in the list is the index here as well, from BoxingGlove at 0 to SpaceGlove at 5.
    // Bones stay null so that the parts land on the right fist node; the mirrored copy goes to the
    // left fist whatever the bone says, so a named bone would part the two.
    static const std::vector<LookSpec> k_Fists{
        {"BoxingGlove",
         {
             {nullptr, P::Sphere, {0.0f, 0.0f, 0.02f}, {0.26f, 0.26f, 0.3f}, k_Tint},
             {nullptr, P::Cylinder, {0.0f, 0.12f, 0.0f}, {0.2f, 0.06f, 0.2f}, k_White},
         }},
        {"RobotClaw",
         {
             {nullptr, P::Box, {0.0f, 0.0f, 0.0f}, {0.22f, 0.2f, 0.22f}, k_Tint},
             {nullptr, P::Box, {0.06f, -0.14f, 0.0f}, {0.05f, 0.1f, 0.05f}, k_Steel},
             {nullptr, P::Box, {-0.06f, -0.14f, 0.0f}, {0.05f, 0.1f, 0.05f}, k_Steel},
             {nullptr, P::Cylinder, {0.0f, 0.13f, 0.0f}, {0.15f, 0.04f, 0.15f}, k_Steel},
         }},
        {"Gauntlet",
         {
             {nullptr, P::Box, {0.0f, 0.0f, 0.0f}, {0.2f, 0.24f, 0.2f}, k_Tint},
             {nullptr, P::Capsule, {0.0f, -0.02f, 0.12f}, {0.05f, 0.04f, 0.05f}, k_Steel, {90.0f, 0.0f, 0.0f}},
             {nullptr, P::Capsule, {0.0f, 0.06f, 0.12f}, {0.05f, 0.04f, 0.05f}, k_Steel, {90.0f, 0.0f, 0.0f}},
             {nullptr, P::Cylinder, {0.0f, 0.14f, 0.0f}, {0.26f, 0.06f, 0.26f}, k_Steel},
         }},
        {"NinjaWrap",
         {
             {nullptr, P::Sphere, {0.0f, 0.0f, 0.0f}, Vector3(0.2f), k_Tint},
             {nullptr, P::Cylinder, {0.0f, 0.03f, 0.0f}, {0.21f, 0.02f, 0.21f}, k_White},
             {nullptr, P::Cylinder, {0.0f, -0.04f, 0.0f}, {0.21f, 0.02f, 0.21f}, k_White},
         }},
        {"ClownHand",
         {
             {nullptr, P::Sphere, {0.0f, 0.0f, 0.03f}, Vector3(0.38f), k_Tint},
             {nullptr, P::Cylinder, {0.0f, 0.18f, 0.0f}, {0.26f, 0.05f, 0.26f}, k_White},
         }},
        {"SpaceGlove",
         {
             {nullptr, P::Capsule, {0.0f, 0.0f, 0.0f}, {0.2f, 0.13f, 0.2f}, k_Tint},
             {nullptr, P::Cylinder, {0.0f, 0.12f, 0.0f}, {0.24f, 0.04f, 0.24f}, k_Steel},
             {nullptr, P::Sphere, {0.0f, 0.0f, 0.1f}, Vector3(0.06f), k_Glow},
         }},
    };
    return k_Fists;
}

// Reflects a part across the plane x = 0: the sideways offset and the turns about y and z change
// sign, while a turn about x stays. A claw finger at x 0.06 goes to -0.06, and a gauntlet stud
// turned 90 degrees about x keeps its turn. The part is taken by value, so the shared table is not
// altered.
PartSpec Mirrored(PartSpec i_Part) {
    i_Part.Position.x = -i_Part.Position.x;
    i_Part.Euler.y = -i_Part.Euler.y;
    i_Part.Euler.z = -i_Part.Euler.z;
    return i_Part;
}

// One shop item's look: a node on the main bone holding the mesh and the parts on that bone,
// with the parts on other bones handed to the skin so they show and hide with it.
Skin& BuildLook(const LookSpec& i_Look, int i_Index, eItemType i_Type, const BoneMap& i_Bones, GameObject& i_Home,
                GameObject* i_MirrorHome) {
    // Gives a reference to the bone object itself, because the loop below compares addresses to
    // tell whether a part shares the main bone.
    auto boneOf = [&](const PartSpec& part) -> GameObject& { return part.Bone ? *i_Bones.at(part.Bone) : i_Home; };
    // A look needs at least one part, since front() on an empty list is undefined.
    GameObject& mainBone = boneOf(i_Look.Parts.front());
    GameObject* node = mainBone.scene().CreateGameObject(i_Look.Name, &mainBone.transform());
    auto* skin = node->AddComponent<Skin>();
    skin->Index = i_Index;
    skin->Type = i_Type;

    for (std::size_t i = 0; i < i_Look.Parts.size(); ++i) {
        const PartSpec& part = i_Look.Parts[i];
        GameObject& bone = boneOf(part);
        // Parts on the main bone go under the look's node, the others straight under their own
        // bone. For the Ninja, the chest and belt hang on the node at the spine and the three head
        // parts on the head. The node has no offset, so positions read the same either way.
        GameObject& parent = &bone == &mainBone ? *node : bone;
        std::string name(i_Look.Name);
        if (i != 0) name.append(" ").append(std::to_string(i));
        GameObject& mesh = AddMesh(parent, name, part.Mesh, part.Position, part.Scale, part.Material, part.Euler);
        if (i == 0) {
            // Must be set before the next step, which changes the mesh through this reference.
            skin->m_SkinnedMesh = mesh.GetComponent<engine::MeshRenderer>();
            // An outfit's chest grows with the muscle shape; a fist grows with its hand instead.
            if (i_Type == eItemType::Outfit) skin->m_SkinnedMesh->SetMesh(MuscleMeshes::Torso(part.Mesh));
            mesh.AddComponent<engine::SkinnedBody>(std::vector<std::string>{FT::k_MuscleShape});
            skin->SetColor(RigMaterial(k_DefaultTint));
        } else {
            // Compares pointers with null, not texts: a part that named "Fighter_Tint" outright
            // would look the same at first but would not be marked as taking the fighter's colour.
            skin->AddPart(mesh, part.Material == k_Tint);
        }
        // The left fist has no skin of its own. Its copies, the first part's included, join the
        // right one's skin as extra parts, so one selection serves both hands. The copy of the
        // first part is a plain mesh, without the SkinnedBody that the original gets.
        if (i_MirrorHome) {
            const PartSpec mirrored = Mirrored(part);
            skin->AddPart(AddMesh(*i_MirrorHome, name, mirrored.Mesh, mirrored.Position, mirrored.Scale,
                                  mirrored.Material, mirrored.Euler),
                          part.Material == k_Tint);
        }
    }
    return *skin;
}

// Builds all the looks of one kind at once and hands them to a single setter, so a change of look
// is a matter of showing and hiding. The setter's object hangs on the rig, while the looks
// themselves hang on the bones or on the fist nodes.
SkinSetter& BuildSetter(GameObject& i_Rig, const char* i_Name, const std::vector<LookSpec>& i_Looks, eItemType i_Type,
                        const BoneMap& i_Bones, GameObject& i_Home, GameObject* i_MirrorHome) {
    GameObject* object = i_Rig.scene().CreateGameObject(i_Name, &i_Rig.transform());
    auto* setter = object->AddComponent<SkinSetter>();
    std::vector<engine::Ref<Skin>> skins;
    for (std::size_t i = 0; i < i_Looks.size(); ++i) {
        Skin& skin = BuildLook(i_Looks[i], static_cast<int>(i), i_Type, i_Bones, i_Home, i_MirrorHome);
        skins.emplace_back(&skin);
    }
    setter->SetSkins(std::move(skins));
    // The first look shows until the fighter picks one; the others' parts start hidden with them.
    for (std::size_t i = 1; i < i_Looks.size(); ++i) {
        // Read back from the setter, because the local list was moved into it above.
        Skin* skin = setter->Skins()[i].Get();
        for (const engine::Ref<GameObject>& part : skin->Parts()) part->SetActive(false);
    }
    // Comes last, after the other looks' parts are hidden, so that the first look is the one left
    // showing.
    setter->SelectSkin(0);
    return *setter;
}

// ---- effects ---------------------------------------------------------------------------------

engine::ParticleEffect& AddEffect(GameObject& i_Parent, const std::string& i_Name, const Vector3& i_Position,
                                  const Color& i_Color, float i_Size, bool i_Looping) {
    GameObject* object = i_Parent.scene().CreateGameObject(i_Name, &i_Parent.transform());
    object->transform().SetLocalPosition(i_Position);
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->SetStartColor(i_Color);
    effect->SetStartSize(i_Size);
    effect->SetLooping(i_Looping);
    // Looping effects show while their object is active; one-shots wait to be played.
    effect->SetPlayOnAwake(i_Looping);
    // Starting values; AddConfetti sets its own duration and lifetime over them.
    effect->SetDuration(i_Looping ? 1.0f : 0.5f);
    effect->SetStartLifetime(i_Looping ? 0.6f : 0.5f);
    return *effect;
}

// Confetti over the head: one burst per colour of the palette, played together.
engine::ParticleEffect& AddConfetti(GameObject& i_Parent) {
    // The returned burst is itself the sixth colour, gold, and the five others are its children.
    // Callers hold this one reference to the whole group.
    engine::ParticleEffect& burst = AddEffect(i_Parent, "CelebrateFx", {0.0f, 2.6f, 0.0f}, {1.0f, 0.79f, 0.24f, 1.0f}, 1.2f, false);
    const Color colours[] = {{0.92f, 0.34f, 0.34f, 1.0f}, {0.15f, 0.68f, 0.38f, 1.0f}, {0.18f, 0.5f, 0.93f, 1.0f},
                             {0.61f, 0.32f, 0.88f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    int k = 0;
    for (const Color& colour : colours) {
        engine::ParticleEffect& part =
            AddEffect(burst.gameObject(), "Confetti" + std::to_string(++k), Vector3(0.0f), colour, 1.0f, false);
        // k was already raised for the name, so it runs from 1 to 5 and the speeds from 2.6 to 4.2
        // in steps of 0.4, which spreads the colours apart.
        part.SetStartSpeed(2.2f + 0.4f * static_cast<float>(k));
        part.SetEmissionCount(24);
        part.SetStartLifetime(1.4f);
        part.SetDuration(0.2f);
        // Unscaled time lets the confetti fly at normal speed while the game's time is slowed or
        // stopped. The parent burst needs the same setting, or the colours would drift out of
        // step.
        part.SetUseUnscaledTime(true);
    }
    burst.SetStartSpeed(3.0f);
    burst.SetEmissionCount(24);
    burst.SetStartLifetime(1.4f);
    burst.SetDuration(0.2f);
    burst.SetUseUnscaledTime(true);
    return burst;
}

// The player's punch shows as many charge steps as its punch effects have levels.
constexpr int k_ChargeSteps = 4;
constexpr int k_ImpactLevels = 4;

CharacterHand& BuildHand(GameObject& i_Fist, const char* i_Name, CharacterBase& i_Fighter) {
    GameObject* object = i_Fist.scene().CreateGameObject(i_Name, &i_Fist.transform());
    auto* hand = object->AddComponent<CharacterHand>();
    hand->CharacterBase = &i_Fighter;
    // The fist node is also the parent of the glove and of these effects, so a scale put on it
    // reaches all of them together.
    hand->m_HandNode = &i_Fist;
    hand->DoScaleUp = true;

    std::vector<engine::Ref<engine::ParticleEffect>> impacts;
    for (int i = 0; i < k_ImpactLevels; ++i) {
        // The cast comes before the division, which would otherwise be whole-number and give 0 for
        // the first three levels. Strength runs 0.25, 0.5, 0.75, 1: the first level has green 0.85
        // and size 0.425, the last green 0.4 and size 0.8, so harder hits look redder and bigger.
        const float strength = static_cast<float>(i + 1) / k_ImpactLevels;
        impacts.emplace_back(&AddEffect(*object, "PunchFx " + std::to_string(i), {0.0f, 0.0f, 0.2f},
                                        {1.0f, 1.0f - 0.6f * strength, 0.2f, 1.0f}, 0.3f + 0.5f * strength, false));
    }
    std::vector<engine::Ref<engine::ParticleEffect>> charges;
    for (int i = 0; i < k_ChargeSteps; ++i) {
        // From step 0 to step 3 green falls from 0.9 to 0.3 and size grows from 0.15 to 0.3.
        engine::ParticleEffect& charge = AddEffect(*object, "ChargeFx " + std::to_string(i), Vector3(0.0f),
                                                   {1.0f, 0.9f - 0.2f * i, 0.3f, 1.0f}, 0.15f + 0.05f * i, true);
        // Looping effects play as soon as their object is active, so the charge steps are switched
        // off here to keep them from showing on a fighter that is not charging.
        charge.gameObject().SetActive(false);
        charges.emplace_back(&charge);
    }
    std::vector<engine::Ref<engine::ParticleEffect>> muscles{
        &AddEffect(*object, "MuscleFx", Vector3(0.0f), {1.0f, 1.0f, 1.0f, 1.0f}, 0.25f, false)};
    engine::ParticleEffect& scaleUp = AddEffect(*object, "ScaleUpFx", Vector3(0.0f), {0.4f, 1.0f, 0.4f, 1.0f}, 0.3f, false);
    hand->SetEffects(std::move(impacts), std::move(charges), std::move(muscles), &scaleUp);
    return *hand;
}

// A node of its own between the hand bone and the glove, so that scaling the fist leaves the
// bone's scale alone. It sits 0.1 below the wrist, within the hand's length of 0.22.
GameObject& AddFistNode(GameObject& i_HandBone, const char* i_Name) {
    GameObject* fist = i_HandBone.scene().CreateGameObject(i_Name, &i_HandBone.transform());
    fist->transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    return *fist;
}

// ---- the fighter -----------------------------------------------------------------------------

constexpr float k_ColliderRadius = 0.45f;
// Slightly more than the figure's 2.15, so the head stays inside the capsule.
constexpr float k_ColliderHeight = 2.2f;
constexpr float k_BodyMass = 1.0f;
constexpr float k_BodyDrag = 2.0f;  // a shove fades instead of sliding for ever
// Above the capsule's top at 2.2, the stars at 2.4 and the confetti at 2.6.
constexpr float k_LabelHeight = 2.7f;

// Shared by both kinds of fighter. The type must be a component that converts to CharacterBase and
// has the members filled in at the end. The root must already belong to a scene, since the child
// objects are created there.
template <class Fighter>
void BuildFighter(GameObject& i_Root) {
    engine::Scene& scene = i_Root.scene();
    i_Root.SetTag(ToString(eTags::Character));
    i_Root.SetLayer(Layers::k_Fighters);
    auto* fighter = i_Root.AddComponent<Fighter>();
    auto* capsule = i_Root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(k_ColliderRadius);
    capsule->SetHeight(k_ColliderHeight);
    // The centre is at half the height, 1.1, so the capsule spans 0 to 2.2 and the root stays at
    // the feet.
    capsule->SetCenter({0.0f, k_ColliderHeight * 0.5f, 0.0f});
    auto* body = i_Root.AddComponent<engine::Rigidbody>();
    body->SetMass(k_BodyMass);
    body->SetDrag(k_BodyDrag);
    // Keeps the capsule upright: a contact may push the fighter but not tip it over.
    body->SetFreezeRotation(true);

    GameObject* rigObject = scene.CreateGameObject("Rig", &i_Root.transform());
    auto* rig = rigObject->AddComponent<Character>();
    rig->m_CharacterBase = fighter;

    GameObject* model = scene.CreateGameObject("Model", &rigObject->transform());
    auto* animator =
        model->AddComponent<engine::Animator>(engine::AnimatorControllerLibrary::Get(FT::k_ControllerAsset));
    // The punches' timing comes from the clips; the bones' poses only show.
    animator->SetPosesHeadless(false);
    auto* listener = model->AddComponent<AnimatorEventListner>();
    listener->m_Character = fighter;
    auto* ragdoll = model->AddComponent<RagdollController>();
    ragdoll->m_Animator = animator;
    ragdoll->m_Parent = rigObject;
    auto* presentation = model->AddComponent<RagdollPresentation>();
    // The ragdoll and its presentation refer to each other, so both must exist before they are
    // linked, and before BuildSkeleton fills them with the same bones in the same order.
    presentation->m_Ragdoll = ragdoll;
    ragdoll->m_Presentation = presentation;
    const BoneMap bones = BuildSkeleton(*model, *ragdoll, *presentation);
    BuildCore(*rigObject, *ragdoll, *fighter);
    std::vector<engine::Ref<engine::MeshRenderer>> muscled = BuildBaseBody(bones);

    GameObject& fistR = AddFistNode(*bones.at(FT::k_HandR), FT::k_FistR);
    GameObject& fistL = AddFistNode(*bones.at(FT::k_HandL), FT::k_FistL);
    rig->m_RightHand = &BuildHand(fistR, "HandFx_R", *fighter);
    rig->m_LeftHand = &BuildHand(fistL, "HandFx_L", *fighter);
    // Outfits name a bone for each part, so the model passed as home is just a fallback, and they
    // need no mirrored copy. Fists name none and rely on the right fist as home and the left as
    // mirror.
    rig->m_BodySetter = &BuildSetter(*rigObject, "Outfits", Outfits(), eItemType::Outfit, bones, *model, nullptr);
    rig->m_FistSetter = &BuildSetter(*rigObject, "Fists", Fists(), eItemType::Fist, bones, fistR, &fistL);
    // The morph changes meshes only for show, so a headless run goes without it and the collected
    // renderers are dropped.
    if (!engine::Application::IsHeadless()) {
        auto* morph = rigObject->AddComponent<MuscleMorph>();
        morph->m_BodySetter = rig->m_BodySetter;
        // The four arm meshes are joined by the chest of each of the six outfits, worn or not, so
        // the morph holds ten renderers and a change of outfit needs no new list. Fists are left
        // out.
        for (const engine::Ref<Skin>& skin : rig->m_BodySetter->Skins()) muscled.emplace_back(skin->m_SkinnedMesh);
        morph->m_Renderers = std::move(muscled);
    }

    rig->m_DieFx = &AddEffect(*rigObject, "DieFx", {0.0f, 1.0f, 0.0f}, {0.9f, 0.2f, 0.2f, 1.0f}, 0.8f, false);
    rig->m_BackUpFx = &AddEffect(*rigObject, "BackUpFx", {0.0f, 0.2f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.5f, false);
    rig->m_CelebrateFx = &AddConfetti(*rigObject);
    engine::ParticleEffect& stars =
        AddEffect(*rigObject, "KnockedDownFx", {0.0f, 2.4f, 0.0f}, {1.0f, 0.9f, 0.2f, 1.0f}, 0.2f, true);
    // The stars loop, so they are started and stopped by switching their object; that is why the
    // rig keeps the object and not the effect.
    stars.gameObject().SetActive(false);
    rig->m_KnockedDownFx = &stars.gameObject();
    GameObject* label = scene.CreateGameObject("Label", &rigObject->transform());
    label->transform().SetLocalPosition({0.0f, k_LabelHeight, 0.0f});
    rig->m_CharacterCanvas = label->AddComponent<OnCharacterCanvas>();

    // The rig itself is found on activation.
    fighter->m_Ragdoll = ragdoll;
    fighter->m_Collider = capsule;
    fighter->m_Body = body;
    fighter->m_CharacterAnimator = animator;
    fighter->m_EventListner = listener;
    // This is a bit mask of layers, unlike the plain layer number given to SetLayer above.
    fighter->m_LayerMask = static_cast<int>(Layers::k_PunchRayMask);
}

}  // namespace

void FighterTemplates::BuildPlayer(GameObject& i_Root) { BuildFighter<Player>(i_Root); }

// The enemy component is added inside BuildFighter, so it can be fetched only after that call. The
// shift turns the arena's layer number into a mask with one bit set.
void FighterTemplates::BuildEnemy(GameObject& i_Root) {
    BuildFighter<Enemy>(i_Root);
    // Bots find walls and the "Out" zone among the arena's boxes.
    i_Root.GetComponent<Enemy>()->m_GroundLayer = 1 << Layers::k_Arena;
}

// Must run before pools or checks look the two names up. Ignoring the layer pair lets the core of
// a fallen fighter pass through the capsules of the others, and through its own, instead of
// shoving them; the setting belongs to the layers, so once is enough for all fighters.
void FighterTemplates::Register() {
    engine::Physics::IgnoreLayerCollision(Layers::k_Fighters, Layers::k_RagdollBones);
    engine::Templates::Register(k_Player, &FighterTemplates::BuildPlayer);
    engine::Templates::Register(k_Enemy, &FighterTemplates::BuildEnemy);
}
