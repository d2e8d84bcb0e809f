/*
 * Drives one hand's particle effects and the scale of its node from plain numbers passed in by the
 * caller. Activation fills in whatever references were not set and puts the node back to unit
 * scale. After that, charge values switch effect objects on and off, an impact picks one effect by
 * strength, and growth runs a tween sequence. The charge pulse and the growth tween both act on
 * the same node, so each kills the node's running tweens before starting its own.
 */
#include "game/fighters/CharacterHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEffect.h"
#include "framework/core/GameConfig.h"
#include "game/fighters/CharacterBase.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float k_ChargePulseStrength = 1.1f;
constexpr float k_ChargePulseTime = 0.5f;
constexpr int k_ChargePulseVibrato = 2;
constexpr float k_ChargePulseElasticity = 0.5f;

// Empty slots are skipped, so a list may have gaps.
void Play(const engine::Ref<engine::ParticleEffect>& i_Effect) {
    if (engine::ParticleEffect* effect = i_Effect.Get()) effect->Play();
}

}  // namespace

const CopperleafSDK::ScaleSettings& CharacterHand::ScaleSettings() {
    return CopperleafSDK::GameConfig::OrDefaults().GamePlay.ScaleSettings;
}

void CharacterHand::SetEffects(std::vector<engine::Ref<engine::ParticleEffect>> i_PunchFx,
                               std::vector<engine::Ref<engine::ParticleEffect>> i_ChargeActiveFx,
                               std::vector<engine::Ref<engine::ParticleEffect>> i_MuscleFX,
                               engine::Ref<engine::ParticleEffect> i_ScaleUpFx) {
    m_PunchFx = std::move(i_PunchFx);
    m_ChargeActiveFx = std::move(i_ChargeActiveFx);
    m_MuscleFX = std::move(i_MuscleFX);
    m_ScaleUpFx = i_ScaleUpFx;
}

void CharacterHand::OnEnable() {
    if (!m_HandNode) {
        if (engine::Transform* parent = transform().Parent()) m_HandNode = &parent->gameObject();
    }
    if (!CharacterBase) CharacterBase = gameObject().GetComponentInParent<::CharacterBase>();
    if (engine::GameObject* node = m_HandNode.Get()) node->transform().SetLocalScale(engine::Vector3(1.0f));
}

void CharacterHand::PunchImpact(float i_PunchStrength) {
    if (m_PunchFx.empty()) return;
    const int last = static_cast<int>(m_PunchFx.size()) - 1;
    // Maps strength onto the list's indices: with four effects, 0.4 gives 1.2 and plays index 1.
    // The clamp below keeps a strength outside 0..1 on the first or last effect.
    const int index = engine::math::RoundToInt(static_cast<float>(last) * i_PunchStrength);
    Play(m_PunchFx[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void CharacterHand::PunchCharge(float i_Charge) {
    const std::size_t count = m_ChargeActiveFx.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::ParticleEffect* effect = m_ChargeActiveFx[i].Get();
        if (!effect) continue;
        engine::GameObject& object = effect->gameObject();
        // Effect i needs a charge of (i + 1) / count. With four effects and a charge of 0.6, those
        // at 0.25 and 0.5 are on, those at 0.75 and 1 off; a charge of 0 turns all of them off.
        const double step = static_cast<double>(i + 1) / static_cast<double>(count);
        if (step > static_cast<double>(i_Charge)) {
            object.SetActive(false);
            continue;
        }
        // The object's active state remembers that this step was already passed, so repeated calls
        // while charging pulse the hand once per step.
        if (object.ActiveSelf()) continue;
        object.SetActive(true);
        if (engine::GameObject* node = m_HandNode.Get()) {
            platform::KillTweensOf(node->transform());
            platform::PunchScale(node->transform(), engine::Vector3(k_ChargePulseStrength), k_ChargePulseTime,
                                 k_ChargePulseVibrato, k_ChargePulseElasticity);
        }
    }
}

void CharacterHand::ScaleUpHand(float i_Scale) {
    if (!DoScaleUp) {
        MuscleFX();
        return;
    }
    engine::GameObject* node = m_HandNode.Get();
    if (!node) return;
    const float size = std::clamp(i_Scale, 0.0f, 1.0f);
    // Linear between the two scales: with the defaults 1 and 3, size 0.5 gives 2.
    const engine::Vector3 target = MinScale + (MaxScale - MinScale) * size;
    const CopperleafSDK::ScaleSettings& settings = ScaleSettings();

    engine::Transform& hand = node->transform();
    platform::KillTweensOf(hand);
    m_ScaleUpSequence = platform::TweenManager::Of(scene()).CreateSequence();
    // Goes first to the target times ScaleUpAgravation, then settles on the target itself.
    m_ScaleUpSequence
        .Append(platform::ScaleTo(hand, target * settings.ScaleUpAgravation, settings.TimeToScale)
                    .SetEase(platform::Ease::InOutBack))
        .Append(platform::ScaleTo(hand, target, settings.TimeToNormal).SetEase(platform::Ease::InOutBack));
    Play(m_ScaleUpFx);
}

void CharacterHand::MuscleFX() {
    for (const engine::Ref<engine::ParticleEffect>& effect : m_MuscleFX) Play(effect);
}

void CharacterHand::PunchEnd() {}

// Switching the objects off also rearms the pulses, since PunchCharge pulses only for an effect it
// finds inactive.
void CharacterHand::DisableAllFx() {
    for (const engine::Ref<engine::ParticleEffect>& effect : m_ChargeActiveFx) {
        if (engine::ParticleEffect* charge = effect.Get()) charge->gameObject().SetActive(false);
    }
}
