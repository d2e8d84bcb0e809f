#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/AttackSettings.h"
#include "framework/core/MouvementSettings.h"
#include "game/fighters/eAnimator.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

// What the punch animations report, as the integer their events carry.
enum class eAnimationEvent {
    PunchStart = 0,
    PunchImpact = 1,
    PunchEnd = 2,
    GotUp = 3,  // sent by the get-up animation; the fighters ignore it
};

inline std::span<const engine::EnumName<eAnimationEvent>> EnumNames(eAnimationEvent) {
    static constexpr std::array<engine::EnumName<eAnimationEvent>, 4> k_Names{{
        {eAnimationEvent::PunchStart, "PunchStart"},
        {eAnimationEvent::PunchImpact, "PunchImpact"},
        {eAnimationEvent::PunchEnd, "PunchEnd"},
        {eAnimationEvent::GotUp, "GotUp"},
    }};
    return k_Names;
}

inline const char* ToString(eAnimationEvent i_Event) { return engine::EnumToString(i_Event); }

namespace CopperleafSDK {
class GameConfig;
enum class eGameState;
}  // namespace CopperleafSDK

namespace engine {
class Animator;
class Collider;
class Material;
class Rigidbody;
struct Collision;
}  // namespace engine

class AnimatorEventListner;
class Character;
class RagdollController;

// What every fighter shares, the player's and the bots': state, lifecycle in and out of the pool,
// the animator helpers and the step that walks along the facing while steering toward a direction.
// Who decides where to go and when to punch is the subclass's business.
//
// The references marked "template" are set by the fighter's template; the rest is runtime state.
class CharacterBase : public engine::Component {
public:
    // template
    engine::Ref<RagdollController> m_Ragdoll;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::Rigidbody> m_Body;
    engine::Ref<engine::Animator> m_CharacterAnimator;
    // Found among the children on activation when the template leaves it empty.
    engine::Ref<::Character> Character;
    // template; relays the animation events, not read here
    engine::Ref<AnimatorEventListner> m_EventListner;

    // Units per second of the last movement step; the controllers feed it to "RunSpeed".
    float CurrentSpeed = 0.0f;
    bool IsDead = false;

protected:
    int m_HealthPoints = 0;
    int m_MaxHealth = 200;
    float m_PunchCharge = 0.0f;
    float m_HandScaleR = 0.0f;
    float m_HandScaleL = 0.0f;
    bool m_IsPunching = false;
    bool m_IsChargingPunch = false;
    float m_knockdownTime = 0.0f;  // seconds; above 0 means knocked out

public:
    // The fighter's colour; its name is the tag of the pick-ups it may collect.
    std::shared_ptr<engine::Material> CharacterMaterial;

protected:
    engine::Vector3 m_DummyTargetPos{0.0f};
    engine::Vector3 m_DummyDeltaMove{0.0f};
    engine::Quaternion m_DummyTargetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float m_DummyAngle = 0.0f;          // degrees still to turn at the last turn step
    float m_DummyRotationSpeed = 0.0f;  // degrees per second used at the last turn step
    bool m_UseRightArm = false;
    std::vector<engine::Ref<CharacterBase>> m_EnemiesInRange;
    float m_Angle = 0.0f;
    engine::Vector3 m_CastDirection{0.0f};
    engine::RaycastHit m_Hit;

public:
    // template: the layers the punch rays test
    int m_LayerMask = 0;

    // Read at every use, so an edit of the configuration takes effect at once.
    virtual const CopperleafSDK::MouvementSettings& MouvementsSettings() const;
    virtual const CopperleafSDK::AttackSettings& AttackSettings() const;

    float PunchCharge() const { return m_PunchCharge; }
    // Overall growth in 0..1.
    float TotalScale() const { return (m_HandScaleR + m_HandScaleL) * 0.5f; }
    bool IsPunching() const { return m_IsPunching; }
    bool IsChargingPunch() const { return m_IsChargingPunch; }
    bool IsKnockedOut() const { return m_knockdownTime > 0.0f; }
    // Dead of a blow: knocked out when it died, or fallen off soon after a hit (the fall that
    // credits a kill). False for walking off the edge untouched, and while alive.
    bool DiedOfABlow() const { return m_DiedOfABlow; }

protected:
    void OnEnable() override;

public:
    virtual void GameManager_OnGameStateChange();

protected:
    void OnDisable() override;
    void Update() override;

public:
    virtual void UpdateSkinSelection();
    // Back to a fresh fighter: alive, upright, animated, collidable, no growth, full health.
    virtual void ResetCharacter();
    // The level is over: reset, and the subclasses hand the fighter back to its pool.
    virtual void ResetCharacterAndRequeue();
    virtual void RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength);
    virtual void HitSomeone(CharacterBase* i_Target, float i_PunchCharge);
    virtual void Die();
    // i_Victim fell into "Out" soon after this fighter's last hit on it.
    virtual void FallKillCredited(CharacterBase& i_Victim);
    virtual void RevivePlayer();
    virtual void StartChargingPunch();
    virtual void ChargingPunch();
    virtual void EndChargingPunch();
    virtual void Punch();
    virtual void PunchStart();
    virtual void PunchImpact();
    virtual void PunchEnd();
    virtual void AnimationEventListener(eAnimationEvent i_Event);
    virtual void ScaleUp();
    // A pick-up of its colour was just collected and has made it grow.
    virtual void PickedUp();
    virtual void ScaleDown();

    // Stops a punch or charge at once: flags and charge cleared, the animator back to its start.
    void CancelPunchCharge();
    void PunchCharactersInRange();
    bool RaycastForAutoPunch();
    void RaycastTest();
    void OnTriggerEnter(engine::Collider& other) override;
    // Also reached through the relays on the animated model and the ragdoll's core. A fall into
    // "Out" within k_FallCreditTime of a hit counts as a kill by the last fighter who hit.
    void OnCollisionEnter(const engine::Collision& collision) override;
    static constexpr float k_FallCreditTime = 4.0f;  // game seconds

    // One movement step along the facing, then one turn step toward i_Direction. Physics step only.
    void MoveAndRotatePlayer(const engine::Vector3& i_Direction);
    void MovePlayer();
    // Along i_Direction as given (not normalised) instead of the facing.
    void MovePlayer(const engine::Vector3& i_Direction);
    // Turns faster the more is left to turn, never past i_Direction; a zero direction does nothing.
    void RotatePlayer(const engine::Vector3& i_Direction);

    void Animate(eAnimator i_Animation, bool i_Bool);
    void Animate(eAnimator i_Animation, float i_Float);
    void Animate(eAnimator i_Animation);  // fires the trigger
    void Animate(eAnimator i_Animation, int i_Int);
    void AnimatorSetLayerWeight(int i_LayerIndex, float i_Value);

protected:
    // The configuration asset, or its defaults when none is loaded (GameConfig reports that).
    static const CopperleafSDK::GameConfig& Config();
    // Idle when there is no game-flow manager.
    static CopperleafSDK::eGameState GameState();

private:
    void ResetTrigger(eAnimator i_Trigger);
    void MoveBodyBy(const engine::Vector3& i_Delta);
    // Sets LeftArm, fires the trigger of the arm that punches and alternates the arms.
    void ChoosePunchArm();
    // False for a fan without intervals, reported once per fighter.
    bool HasPunchFan(int i_Steps);
    // Ray i_Ray of i_Steps + 1, left to right; fills m_Angle, m_CastDirection and m_Hit.
    bool CastPunchRay(int i_Ray, int i_Steps);
    // The ray just cast: yellow up to its hit, white over its full length.
    void DrawPunchRay(bool i_Hit) const;

    bool m_ReportedNoPunchFan = false;
    engine::Ref<CharacterBase> m_LastHitBy;
    float m_LastHitTime = 0.0f;  // game seconds
    bool m_DiedOfABlow = false;
};
