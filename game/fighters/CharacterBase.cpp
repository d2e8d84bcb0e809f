#include "game/fighters/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "game/fighters/Character.h"
#include "game/fighters/RagdollController.h"
#include "game/level/GameManager.h"

using CopperleafSDK::GameConfig;
using CopperleafSDK::GameManagerBase;

const GameConfig& CharacterBase::Config() {
    static const GameConfig k_Defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : k_Defaults;
}

CopperleafSDK::eGameState CharacterBase::GameState() {
    // Never creates the manager: a fighter alone in a test world stays out of the game flow.
    if (GameManager::IsInstanceNull()) return CopperleafSDK::eGameState::Idle;
    return GameManager::Instance()->GameState();
}

const CopperleafSDK::MouvementSettings& CharacterBase::MouvementsSettings() const {
    return Config().GamePlay.PlayerMouvement;
}

const CopperleafSDK::AttackSettings& CharacterBase::AttackSettings() const { return Config().GamePlay.PlayerAttacks; }

void CharacterBase::OnEnable() {
    GameManagerBase::OnLevelReset.Add(this, &CharacterBase::ResetCharacterAndRequeue);
    GameManagerBase::OnGameStateChange.Add(this, &CharacterBase::GameManager_OnGameStateChange);

    if (!m_Body) engine::Log::Warning("CharacterBase: '{}' has no physics body; it cannot move", gameObject().Name());
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(false);
    m_HealthPoints = m_MaxHealth = AttackSettings().StartHealth;
    m_IsPunching = false;
    m_IsChargingPunch = false;
    m_PunchCharge = 0.0f;
    if (!Character) Character = gameObject().GetComponentInChildren<::Character>();
    UpdateSkinSelection();
}

void CharacterBase::GameManager_OnGameStateChange() {}

void CharacterBase::OnDisable() {
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(true);
    GameManagerBase::OnLevelReset.Remove(this, &CharacterBase::ResetCharacterAndRequeue);
    GameManagerBase::OnGameStateChange.Remove(this, &CharacterBase::GameManager_OnGameStateChange);
}

// The knock-out timer and the charge tick come with the fight rules.
void CharacterBase::Update() {}

void CharacterBase::UpdateSkinSelection() {}

void CharacterBase::ResetCharacter() {
    CancelPunchCharge();
    if (::Character* rig = Character.Get()) {
        rig->SetMuscleBlendShape(0.0f);
        rig->KnockedDownFX(false);
    }
    IsDead = false;
    m_IsPunching = false;
    m_IsChargingPunch = false;
    m_HandScaleR = 0.0f;
    m_HandScaleL = 0.0f;
    if (engine::Animator* animator = m_CharacterAnimator.Get()) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    ResetTrigger(eAnimator::Punch);
    ResetTrigger(eAnimator::PunchR);
    ResetTrigger(eAnimator::PunchL);
    Animate(eAnimator::Run, false);
    Animate(eAnimator::Victory, false);
    AnimatorSetLayerWeight(1, 1.0f);
    AnimatorSetLayerWeight(2, 1.0f);
    m_knockdownTime = 0.0f;
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(false);
    if (RagdollController* ragdoll = m_Ragdoll.Get()) ragdoll->Ragdoll(false);
    m_HealthPoints = m_MaxHealth;
}

void CharacterBase::ResetCharacterAndRequeue() { ResetCharacter(); }

// Damage, push and knock-out come with the fight rules.
void CharacterBase::RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength) {
    (void)i_Damage;
    (void)i_PunchCharge;
    (void)i_Source;
    (void)i_PushBackStrength;
}

// The hit on a target found by the punch fan comes with the fight rules.
void CharacterBase::HitSomeone(CharacterBase* i_Target, float i_PunchCharge) {
    (void)i_Target;
    (void)i_PunchCharge;
}

void CharacterBase::Die() {
    if (IsDead) return;
    IsDead = true;
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetEnabled(false);
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(true);
    if (::Character* rig = Character.Get()) {
        if (engine::ParticleEffect* effect = rig->m_DieFx.Get()) effect->Play();
    }
    if (RagdollController* ragdoll = m_Ragdoll.Get()) ragdoll->Ragdoll(true);
}

void CharacterBase::RevivePlayer() { ResetCharacter(); }

// Charging, punching and the animation events come with the fight rules.
void CharacterBase::StartChargingPunch() {}
void CharacterBase::ChargingPunch() {}
void CharacterBase::EndChargingPunch() {}
void CharacterBase::Punch() {}
void CharacterBase::PunchStart() {}
void CharacterBase::PunchImpact() {}
void CharacterBase::PunchEnd() {}
void CharacterBase::AnimationEventListener(eAnimationEvent i_Event) { (void)i_Event; }

// Growth and shrinking come with the fight rules.
void CharacterBase::ScaleUp() {}
void CharacterBase::ScaleDown() {}

void CharacterBase::CancelPunchCharge() {
    m_IsPunching = false;
    m_IsChargingPunch = false;
    m_PunchCharge = 0.0f;
    ResetTrigger(eAnimator::PunchL);
    ResetTrigger(eAnimator::PunchR);
    ResetTrigger(eAnimator::Punch);
    // Back to the default state, so that a running punch never reaches its impact.
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->Rebind();
    if (::Character* rig = Character.Get()) rig->DisableAllFx();
}

// The punch fan, the auto-punch probe, pick-ups and the out-of-arena zone come with the fight rules.
void CharacterBase::PunchCharactersInRange() {}
bool CharacterBase::RaycastForAutoPunch() { return false; }
void CharacterBase::RaycastTest() {}
void CharacterBase::OnTriggerEnter(engine::Collider& other) { (void)other; }
void CharacterBase::OnCollisionEnter(const engine::Collision& collision) { (void)collision; }

void CharacterBase::MoveAndRotatePlayer(const engine::Vector3& i_Direction) {
    // The step walks along the facing from before this step's turn.
    MovePlayer();
    RotatePlayer(i_Direction);
}

void CharacterBase::MovePlayer() { MovePlayer(transform().Forward()); }

void CharacterBase::MovePlayer(const engine::Vector3& i_Direction) {
    CurrentSpeed = MouvementsSettings().MouvementSpeed;
    const engine::Vector3 position = transform().Position();
    m_DummyTargetPos = position + i_Direction * CurrentSpeed * engine::Time::FixedDeltaTime();
    m_DummyDeltaMove = m_DummyTargetPos - position;
    MoveBodyBy(m_DummyDeltaMove);
}

void CharacterBase::RotatePlayer(const engine::Vector3& i_Direction) {
    if (engine::math::Equal(i_Direction, engine::Vector3(0.0f))) return;
    const engine::Quaternion current = transform().Rotation();
    m_DummyTargetRotation = engine::math::LookRotation(i_Direction, engine::kUp);
    m_DummyAngle = engine::math::Angle(current, m_DummyTargetRotation);
    // The more is left to turn, the faster it turns.
    m_DummyRotationSpeed = MouvementsSettings().RotationSpeed * (m_DummyAngle + 1.0f);
    transform().SetRotation(engine::math::RotateTowards(current, m_DummyTargetRotation,
                                                        m_DummyRotationSpeed * engine::Time::FixedDeltaTime()));
}

void CharacterBase::Animate(eAnimator i_Animation, bool i_Bool) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetBool(::ToString(i_Animation), i_Bool);
}

void CharacterBase::Animate(eAnimator i_Animation, float i_Float) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetFloat(::ToString(i_Animation), i_Float);
}

void CharacterBase::Animate(eAnimator i_Animation) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetTrigger(::ToString(i_Animation));
}

void CharacterBase::Animate(eAnimator i_Animation, int i_Int) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetInteger(::ToString(i_Animation), i_Int);
}

void CharacterBase::AnimatorSetLayerWeight(int i_LayerIndex, float i_Value) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetLayerWeight(i_LayerIndex, i_Value);
}

void CharacterBase::ResetTrigger(eAnimator i_Trigger) {
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->ResetTrigger(::ToString(i_Trigger));
}

void CharacterBase::MoveBodyBy(const engine::Vector3& i_Delta) {
    if (engine::Rigidbody* body = m_Body.Get()) body->MovePosition(body->Position() + i_Delta);
}
