/*
 * Passes each request from the fighter code on to the part of the rig that carries it out: a hand,
 * a skin setter, an effect or the label canvas. Each reference is tested at the moment of use, so
 * a rig without some part skips that request quietly. Punch effects are cleared on enable and at
 * the start and end of a punch, so none is left over from an earlier one.
 */
#include "game/fighters/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEffect.h"
#include "game/fighters/CharacterHand.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/fighters/SkinSetter.h"

#include <fmt/format.h>

#include <cmath>

void Character::OnEnable() { DisableAllFx(); }

CharacterHand* Character::Hand(bool i_UseRightArm) const {
    return i_UseRightArm ? m_RightHand.Get() : m_LeftHand.Get();
}

void Character::SelectBody(int i_Index) {
    if (SkinSetter* setter = m_BodySetter.Get()) setter->SelectSkin(i_Index);
}

void Character::SelectFist(int i_Index) {
    if (SkinSetter* setter = m_FistSetter.Get()) setter->SelectSkin(i_Index);
}

void Character::SelectRandom() {
    if (SkinSetter* setter = m_BodySetter.Get()) setter->SelectRandom();
    if (SkinSetter* setter = m_FistSetter.Get()) setter->SelectRandom();
}

void Character::SetColor(const std::shared_ptr<engine::Material>& i_Color) {
    if (SkinSetter* setter = m_BodySetter.Get()) setter->SetColor(i_Color);
    if (SkinSetter* setter = m_FistSetter.Get()) setter->SetColor(i_Color);
}

void Character::PunchImpact(bool i_UseRightArm, float i_PunchStrength) {
    if (CharacterHand* hand = Hand(i_UseRightArm)) hand->PunchImpact(i_PunchStrength);
}

void Character::PunchCharge(bool i_UseRightArm, float i_Strength) {
    if (CharacterHand* hand = Hand(i_UseRightArm)) hand->PunchCharge(i_Strength);
}

// Clears both hands, whichever arm punched, so the argument makes no difference.
void Character::PunchEnd(bool i_UseRightArm) {
    (void)i_UseRightArm;
    DisableAllFx();
}

void Character::ScaleUpHand(float i_Scale, bool i_UseRightArm) {
    if (CharacterHand* hand = Hand(i_UseRightArm)) hand->ScaleUpHand(i_Scale);
}

void Character::DisableAllFx() {
    if (CharacterHand* hand = m_RightHand.Get()) hand->DisableAllFx();
    if (CharacterHand* hand = m_LeftHand.Get()) hand->DisableAllFx();
}

void Character::PunchStart() { DisableAllFx(); }

void Character::DieFx() {
    if (engine::ParticleEffect* effect = m_DieFx.Get()) effect->Play();
}

void Character::CelebrateFx() {
    if (engine::ParticleEffect* effect = m_CelebrateFx.Get()) effect->Play();
}

// Acts only on a change. Repeating the same value does nothing, so the getting-up effect plays
// once when a shown marker is hidden, and not for a fighter whose marker was already hidden.
void Character::KnockedDownFX(bool i_Bool) {
    engine::GameObject* marker = m_KnockedDownFx.Get();
    if (!marker || marker->ActiveSelf() == i_Bool) return;
    marker->SetActive(i_Bool);
    if (!i_Bool) {
        if (engine::ParticleEffect* effect = m_BackUpFx.Get()) effect->Play();
    }
}

void Character::PlayBlinkAnimation() {
    if (SkinSetter* setter = m_BodySetter.Get()) setter->BlinkSkin();
}

// The body gets the exact value and only the label is rounded: 2.5 shows "2" and 3.5 shows "4".
// The label is updated even when there is no body setter.
void Character::SetMuscleBlendShape(float i_Value) {
    if (SkinSetter* setter = m_BodySetter.Get()) setter->SetMuscleBlendShape(i_Value);
    // nearbyint in the default rounding mode: halves go to even.
    SetMuscleText(fmt::format("{}", engine::math::RoundToLong(i_Value)));
}

void Character::SetMuscleText(const std::string& i_Value) {
    if (OnCharacterCanvas* canvas = m_CharacterCanvas.Get()) canvas->UpdateText(i_Value);
}

void Character::SetIndicatorColor(const engine::Color& i_Value) {
    if (OnCharacterCanvas* canvas = m_CharacterCanvas.Get()) canvas->UpdateColor(i_Value);
}

void Character::ShowLabel(bool i_Show) {
    if (OnCharacterCanvas* canvas = m_CharacterCanvas.Get()) canvas->SetShown(i_Show);
}
