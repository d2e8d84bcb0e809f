#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/ScaleSettings.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

class CharacterBase;

// One hand of a fighter: its charge and impact effects and the tween of its size.
class CharacterHand : public engine::Component {
public:
    // Found among the ancestors on activation when not set.
    engine::Ref<::CharacterBase> CharacterBase;
    // The node scaled as the hand; this component's parent when not set.
    engine::Ref<engine::GameObject> m_HandNode;

protected:
    std::vector<engine::Ref<engine::ParticleEffect>> m_PunchFx;        // weakest first
    std::vector<engine::Ref<engine::ParticleEffect>> m_ChargeActiveFx;  // lowest step first

public:
    engine::Vector3 MinScale{1.0f, 1.0f, 1.0f};  // at size 0
    engine::Vector3 MaxScale{3.0f, 3.0f, 3.0f};  // at size 1

protected:
    engine::Ref<engine::ParticleEffect> m_ScaleUpFx;  // optional
    std::vector<engine::Ref<engine::ParticleEffect>> m_MuscleFX;

public:
    bool DoScaleUp = false;

protected:
    platform::Sequence m_ScaleUpSequence;

public:
    static const CopperleafSDK::ScaleSettings& ScaleSettings();

    // The impact effect for a punch of this charge (0..1): weakest at 0, strongest at 1.
    void PunchImpact(float i_PunchStrength);
    // Lights one more charge effect (and pulses the hand) at each step the charge passes.
    void PunchCharge(float i_Charge = 0.0f);
    // Tweens the hand to its size (0..1), or only plays the muscle effects when scaling is off.
    void ScaleUpHand(float i_Scale);
    void MuscleFX();
    void PunchEnd();
    void DisableAllFx();

    // The template's wiring.
    void SetEffects(std::vector<engine::Ref<engine::ParticleEffect>> i_PunchFx,
                    std::vector<engine::Ref<engine::ParticleEffect>> i_ChargeActiveFx,
                    std::vector<engine::Ref<engine::ParticleEffect>> i_MuscleFX,
                    engine::Ref<engine::ParticleEffect> i_ScaleUpFx = nullptr);
    const std::vector<engine::Ref<engine::ParticleEffect>>& PunchFx() const { return m_PunchFx; }
    const std::vector<engine::Ref<engine::ParticleEffect>>& ChargeActiveFx() const { return m_ChargeActiveFx; }
    const std::vector<engine::Ref<engine::ParticleEffect>>& MuscleFx() const { return m_MuscleFX; }
    engine::ParticleEffect* ScaleUpFx() const { return m_ScaleUpFx.Get(); }
    const platform::Sequence& ScaleUpSequence() const { return m_ScaleUpSequence; }

protected:
    void OnEnable() override;
};
