#pragma once

#include <array>

namespace engine {
class GameObject;
}

// The fighter templates "Player" and "Enemy": the fighter on the root with its capsule and upright
// body, an animated model whose bones go limp when it is knocked out, the one body (the core) the
// game follows while it is down, and the visual rig with its hands, effects, label and the shop's
// outfits and fists.
class FighterTemplates {
public:
    static constexpr const char* k_Player = "Player";
    static constexpr const char* k_Enemy = "Enemy";
    static constexpr const char* k_ControllerAsset = "animation/Fighter.controller.json";

    // The bones of the model, parents before children; the controller's clips key these names.
    static constexpr const char* k_Hips = "Hips";
    static constexpr const char* k_Spine = "Spine";
    static constexpr const char* k_Head = "Head";
    static constexpr const char* k_UpperArmR = "UpperArm_R";
    static constexpr const char* k_LowerArmR = "LowerArm_R";
    static constexpr const char* k_HandR = "Hand_R";
    static constexpr const char* k_UpperArmL = "UpperArm_L";
    static constexpr const char* k_LowerArmL = "LowerArm_L";
    static constexpr const char* k_HandL = "Hand_L";
    static constexpr const char* k_UpperLegR = "UpperLeg_R";
    static constexpr const char* k_LowerLegR = "LowerLeg_R";
    static constexpr const char* k_UpperLegL = "UpperLeg_L";
    static constexpr const char* k_LowerLegL = "LowerLeg_L";
    static constexpr std::array<const char*, 13> k_Bones{
        k_Hips,      k_Spine,     k_Head,      k_UpperArmR, k_LowerArmR, k_HandR,     k_UpperArmL,
        k_LowerArmL, k_HandL,     k_UpperLegR, k_LowerLegR, k_UpperLegL, k_LowerLegL,
    };

    // The nodes scaled as the hands (below the hand bones), and the name of the muscle blend shape.
    static constexpr const char* k_FistR = "Fist_R";
    static constexpr const char* k_FistL = "Fist_L";
    static constexpr const char* k_MuscleShape = "Muscle";

    // Shop items each template can show; indices run from 0.
    static constexpr int k_OutfitCount = 6;
    static constexpr int k_FistCount = 6;

    // The core: a ball at the hips. Its mass sets how far a fling carries a fighter, its drag how
    // soon a slide stops.
    static constexpr float k_CoreRadius = 0.3f;
    static constexpr float k_CoreMass = 15.0f;
    static constexpr float k_CoreDrag = 0.3f;

    // Registers both templates with engine::Templates. The cores stop colliding with the upright
    // fighters' capsules, which they start inside.
    static void Register();

    static void BuildPlayer(engine::GameObject& i_Root);
    static void BuildEnemy(engine::GameObject& i_Root);
};
