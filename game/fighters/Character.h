#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class ParticleEffect;
}  // namespace engine

class CharacterBase;
class CharacterHand;
class OnCharacterCanvas;
class SkinSetter;

// The front of a fighter's visual rig: the fighter code talks to its hands, skins, effects and
// label only through here.
class Character : public engine::Component {
public:
    engine::Ref<CharacterBase> m_CharacterBase;  // set by the template, not read by the rig
    engine::Ref<CharacterHand> m_RightHand;
    engine::Ref<CharacterHand> m_LeftHand;
    engine::Ref<SkinSetter> m_BodySetter;
    engine::Ref<SkinSetter> m_FistSetter;
    engine::Ref<engine::ParticleEffect> m_DieFx;
    engine::Ref<engine::ParticleEffect> m_BackUpFx;
    // A burst of confetti over the fighter: a win, a purchase. Keeps its pace in slow motion and
    // while the game is paused for the shop.
    engine::Ref<engine::ParticleEffect> m_CelebrateFx;
    engine::Ref<engine::GameObject> m_KnockedDownFx;
    engine::Ref<OnCharacterCanvas> m_CharacterCanvas;

    void SelectBody(int i_Index);
    void SelectFist(int i_Index);
    void SelectRandom();
    void SetColor(const std::shared_ptr<engine::Material>& i_Color);
    void PunchImpact(bool i_UseRightArm = true, float i_PunchStrength = 0.0f);
    void PunchCharge(bool i_UseRightArm = true, float i_Strength = 0.0f);
    void PunchEnd(bool i_UseRightArm = true);
    void ScaleUpHand(float i_Scale, bool i_UseRightArm = true);
    void DisableAllFx();
    void PunchStart();
    void DieFx();
    void CelebrateFx();
    // Shows or hides the knocked-out marker; the getting-up effect plays when it goes away.
    void KnockedDownFX(bool i_Bool);
    void PlayBlinkAnimation();
    // The muscle shape of the body, and its value (rounded, halves to even) on the label.
    void SetMuscleBlendShape(float i_Value);
    void SetMuscleText(const std::string& i_Value);
    void SetIndicatorColor(const engine::Color& i_Value);
    // A dead fighter's label goes with it; a fresh one shows it again.
    void ShowLabel(bool i_Show);

protected:
    void OnEnable() override;

private:
    CharacterHand* Hand(bool i_UseRightArm) const;
};
