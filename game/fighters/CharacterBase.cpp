/*
 * Keeps the shared state of a fighter and carries out its movement, punches, growth, knock-outs
 * and death. A punch begins in StartChargingPunch or Punch and is then driven by animation events:
 * the impact event casts a fan of rays, gathers the fighters they meet and hands them to
 * HitSomeone, which calls RecieveDamage on the victim. Size, the mean of both hand scales, decides
 * the outcome: a bigger puncher knocks the victim out, otherwise it is only pushed. A knock-out is
 * a timer that Update counts down while it switches ragdoll, body and collider. ResetCharacter
 * readies the fighter for another life.
 */
#include "game/fighters/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "game/fighters/Character.h"
#include "game/fighters/RagdollController.h"
#include "game/fighters/SkinSetter.h"
#include "game/fighters/eTags.h"
#include "game/level/GameManager.h"

#include <algorithm>
#include <cmath>

using CopperleafSDK::eGameState;
using CopperleafSDK::GameConfig;
using CopperleafSDK::GameManagerBase;

const GameConfig& CharacterBase::Config() { return GameConfig::OrDefaults(); }

CopperleafSDK::eGameState CharacterBase::GameState() {
    // Never creates the manager: a fighter alone in a test world stays out of the game flow.
    const GameManager* flow = GameManager::Existing();
    return flow ? flow->GameState() : CopperleafSDK::eGameState::Idle;
}

// Virtual so that the movement code below serves bots too: Enemy returns its own settings block
// here and in AttackSettings.
const CopperleafSDK::MouvementSettings& CharacterBase::MouvementsSettings() const {
    return Config().GamePlay.PlayerMouvement;
}

const CopperleafSDK::AttackSettings& CharacterBase::AttackSettings() const { return Config().GamePlay.PlayerAttacks; }

// The two subscriptions are undone in OnDisable and have to stay paired with it. Both handlers are
// virtual, so the member pointers reach the overrides of a subclass. Death and growth are not
// cleared here; that is the work of ResetCharacter.
void CharacterBase::OnEnable() {
    GameManagerBase::OnLevelReset.Add(this, &CharacterBase::ResetCharacterAndRequeue);
    GameManagerBase::OnGameStateChange.Add(this, &CharacterBase::GameManager_OnGameStateChange);

    if (!m_Body) engine::Log::Warning("CharacterBase: '{}' has no physics body; it cannot move", gameObject().Name());
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(false);
    // The starting health is read through the virtual getter, and m_MaxHealth keeps it as the
    // value ResetCharacter restores.
    m_HealthPoints = m_MaxHealth = AttackSettings().StartHealth;
    m_IsPunching = false;
    m_IsChargingPunch = false;
    m_PunchCharge = 0.0f;
    if (!Character) Character = gameObject().GetComponentInChildren<::Character>();
    // Comes after the search for the rig, because an override such as Enemy's dresses that rig and
    // returns early without one.
    UpdateSkinSelection();
}

// Empty hook; Enemy uses it to strike the victory pose at GameOver.
void CharacterBase::GameManager_OnGameStateChange() {}

void CharacterBase::OnDisable() {
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(true);
    GameManagerBase::OnLevelReset.Remove(this, &CharacterBase::ResetCharacterAndRequeue);
    GameManagerBase::OnGameStateChange.Remove(this, &CharacterBase::GameManager_OnGameStateChange);
}

void CharacterBase::Update() {
    // Outside Playing the knock-out timer and the charge stand still. A dead fighter also stops
    // here, so its ragdoll stays on and a running knock-out time is kept until ResetCharacter.
    if (IsDead || GameState() != eGameState::Playing) return;
    ::Character* rig = Character.Get();
    RagdollController* ragdoll = m_Ragdoll.Get();
    engine::Rigidbody* body = m_Body.Get();
    engine::Collider* collider = m_Collider.Get();
    if (m_knockdownTime > 0.0f) {
        if (rig) rig->KnockedDownFX(true);
        // The timer may end below 0, and getting up waits for the following Update. With 1.0 s
        // left and frames of 0.4 s it goes 0.6, 0.2, -0.2, and the fourth frame takes the other
        // branch.
        m_knockdownTime -= engine::Time::DeltaTime();
        if (ragdoll && !ragdoll->IsRagdolled) ragdoll->Ragdoll(true);
        if (body) body->SetIsKinematic(true);
        if (collider) collider->SetEnabled(false);
        // The root follows the flying ragdoll, so the fighter gets up where it landed.
        if (body && ragdoll) body->SetPosition(ragdoll->CenterPosition());
    } else {
        // Runs once per knock-out, on the first frame after the timer has run out; later frames
        // find the ragdoll already off and leave body and collider alone.
        if (ragdoll && ragdoll->IsRagdolled) {
            ragdoll->Ragdoll(false);
            if (body) body->SetIsKinematic(false);
            if (collider) collider->SetEnabled(true);
        }
        if (rig) rig->KnockedDownFX(false);
    }
    if (m_IsChargingPunch && !IsKnockedOut()) ChargingPunch();
}

void CharacterBase::UpdateSkinSelection() {}

// Used both for a level reset and for a revive, so it has to undo whatever Die, a knock-out, a
// punch and the end-of-game pose leave behind.
void CharacterBase::ResetCharacter() {
    CancelPunchCharge();
    if (::Character* rig = Character.Get()) {
        rig->SetMuscleBlendShape(0.0f);
        rig->KnockedDownFX(false);
        rig->ShowLabel(true);
    }
    IsDead = false;
    m_IsPunching = false;
    m_IsChargingPunch = false;
    m_HandScaleR = 0.0f;
    m_HandScaleL = 0.0f;
    if (engine::Animator* animator = m_CharacterAnimator.Get()) {
        // Die switches the animator off, so it is turned on again before the rebind and the
        // parameters below.
        animator->SetEnabled(true);
        animator->Rebind();
    }
    ResetTrigger(eAnimator::Punch);
    ResetTrigger(eAnimator::PunchR);
    ResetTrigger(eAnimator::PunchL);
    Animate(eAnimator::Run, false);
    Animate(eAnimator::Victory, false);
    // Enemy sets layers 1 and 2 to weight 0 for its victory pose; a reused fighter needs them back
    // at full weight.
    AnimatorSetLayerWeight(1, 1.0f);
    AnimatorSetLayerWeight(2, 1.0f);
    m_knockdownTime = 0.0f;
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(false);
    if (RagdollController* ragdoll = m_Ragdoll.Get()) ragdoll->Ragdoll(false);
    m_HealthPoints = m_MaxHealth;
    // Forgetting the last hitter keeps a blow from the previous life from earning a credit for a
    // fall in the next one.
    m_LastHitBy = nullptr;
    m_DiedOfABlow = false;
}

void CharacterBase::ResetCharacterAndRequeue() { ResetCharacter(); }

// i_Damage is handed on but not taken off the health: health only decides death through its
// starting value.
void CharacterBase::RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength) {
    (void)i_Damage;
    if (!i_Source) {
        engine::Log::Error("CharacterBase: '{}' was hit by no fighter; the hit is ignored", gameObject().Name());
        return;
    }
    m_LastHitBy = i_Source;
    m_LastHitTime = engine::Time::GameTime();
    // Points from the puncher to the victim, so the forces below drive the victim away.
    const engine::Vector3 direction =
        engine::math::Normalized(transform().Position() - i_Source->transform().Position());
    const engine::Vector3 lift = direction + engine::kUp;
    // Both sizes are taken before ScaleDown below can shrink the victim, so the comparison uses
    // the sizes at the moment of the blow.
    const float sourceSize = i_Source->TotalScale();
    const float ownSize = TotalScale();
    const float difference = std::abs(sourceSize - ownSize);

    // Only a strictly bigger puncher knocks out. Two fresh fighters, both of size 0, merely push
    // each other.
    if (sourceSize > ownSize) {
        // Knock-out times add up.
        m_knockdownTime += (i_PunchCharge + 1.0f) * i_Source->AttackSettings().BaseKnockdownTime;
        if (RagdollController* ragdoll = m_Ragdoll.Get()) {
            ragdoll->ApplyForce(lift * (difference + 1.0f) * i_PushBackStrength, engine::ForceMode::Impulse);
        }
    } else if (engine::Rigidbody* body = m_Body.Get()) {
        // The closer the sizes, the harder the push, up to half the given strength. A puncher of
        // 0.2 against a victim of 0.5 gives 1 - 0.3 = 0.7, halved to 0.35 of i_PushBackStrength.
        body->AddForce(direction * (1.0f - difference) * i_PushBackStrength * 0.5f, engine::ForceMode::Impulse);
    }

    CancelPunchCharge();
    // Every blow that lands shows on the one it hit.
    if (::Character* rig = Character.Get()) rig->PlayBlinkAnimation();
    if (AttackSettings().ReduceMuscleOnPunched) ScaleDown();
    if (m_HealthPoints <= 0) {
        // Set before Die, which by itself counts only a knock-out as a blow; a hit from a smaller
        // puncher would otherwise not be recorded as the cause.
        m_DiedOfABlow = true;
        Die();
    }
}

void CharacterBase::HitSomeone(CharacterBase* i_Target, float i_PunchCharge) {
    if (!i_Target) return;
    const CopperleafSDK::AttackSettings& attack = AttackSettings();
    // From here on the puncher's size stands in for its charge, also for the later targets of
    // this punch.
    m_PunchCharge = TotalScale();
    // The push uses the charge passed in, not the size just stored. With ChargePunch on, a charge
    // of 0.5 gives 1.5 times PushBackStrength.
    const float push =
        Config().GamePlay.ChargePunch ? (i_PunchCharge + 1.0f) * attack.PushBackStrength : attack.PushBackStrength;
    // Grows with size: a PunchBaseDamage of 20 at size 0.5 gives 20 * 1.5 = 30.
    const int damage = engine::math::RoundToInt(attack.PunchBaseDamage * (m_PunchCharge + 1.0f));
    i_Target->RecieveDamage(damage, m_PunchCharge, this, push);
    // The puncher shrinks only after the hit, because RecieveDamage reads its size to choose
    // between knock-out and push.
    if (attack.ReduceMuscleOnPunch) ScaleDown();
}

void CharacterBase::Die() {
    if (IsDead) return;
    IsDead = true;
    // Keeps a cause the caller has already set and adds the knock-out case, so a knocked-out
    // fighter that falls counts as dead of a blow even without a credited hitter.
    m_DiedOfABlow = m_DiedOfABlow || IsKnockedOut();
    if (engine::Animator* animator = m_CharacterAnimator.Get()) animator->SetEnabled(false);
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = m_Body.Get()) body->SetIsKinematic(true);
    if (::Character* rig = Character.Get()) {
        if (engine::ParticleEffect* effect = rig->m_DieFx.Get()) effect->Play();
        rig->ShowLabel(false);
    }
    if (RagdollController* ragdoll = m_Ragdoll.Get()) ragdoll->Ragdoll(true);
}

// Empty hook, called on the hitter once the victim is already dead.
void CharacterBase::FallKillCredited(CharacterBase& i_Victim) { (void)i_Victim; }

void CharacterBase::RevivePlayer() { ResetCharacter(); }

void CharacterBase::StartChargingPunch() {
    // A repeated call during a charge would set the charge back to 0 and switch arms in mid-punch.
    if (m_IsChargingPunch) return;
    m_PunchCharge = 0.0f;
    m_IsPunching = true;
    m_IsChargingPunch = true;
    Animate(eAnimator::PunchSpeed, 1.0f);
    ChoosePunchArm();
}

// Called from Update while charging. With a PunchChargeSpeed of 2 and frames of 0.1 s the charge
// gains 0.2 a frame and is full after 0.5 s; the clamp then holds it at 1.
void CharacterBase::ChargingPunch() {
    const float gained = engine::Time::DeltaTime() * AttackSettings().PunchChargeSpeed;
    m_PunchCharge = std::clamp(m_PunchCharge + gained, 0.0f, 1.0f);
    if (::Character* rig = Character.Get()) rig->PunchCharge(m_UseRightArm, m_PunchCharge);
}

// The charge stays until the punch ends.
void CharacterBase::EndChargingPunch() {
    Animate(eAnimator::PunchSpeed, 1.0f);
    m_IsChargingPunch = false;
}

// The charge is left alone: it is 0 since the previous punch ended.
void CharacterBase::Punch() {
    m_IsPunching = true;
    Animate(eAnimator::PunchSpeed, 1.0f);
    ChoosePunchArm();
}

// If the charge was released before this event arrives, m_IsChargingPunch is already false and the
// swing runs through without a pause.
void CharacterBase::PunchStart() {
    // The punch holds at this frame until the charge is released.
    if (m_IsChargingPunch) Animate(eAnimator::PunchSpeed, 0.0f);
    if (::Character* rig = Character.Get()) rig->DisableAllFx();
}

void CharacterBase::PunchImpact() {
    // The effect comes before the hits, since HitSomeone replaces m_PunchCharge with the puncher's
    // size and the effect should show the real charge.
    if (::Character* rig = Character.Get()) rig->PunchImpact(m_UseRightArm, m_PunchCharge);
    PunchCharactersInRange();
}

void CharacterBase::PunchEnd() {
    // m_UseRightArm still names the arm of this punch; it changes only when ChoosePunchArm starts
    // the next one.
    if (::Character* rig = Character.Get()) rig->PunchEnd(m_UseRightArm);
    m_PunchCharge = 0.0f;
    m_IsPunching = false;
}

// The calls are virtual, so overrides such as Enemy::PunchEnd run from the animation events as
// well.
void CharacterBase::AnimationEventListener(eAnimationEvent i_Event) {
    switch (i_Event) {
        case eAnimationEvent::PunchStart: PunchStart(); break;
        case eAnimationEvent::PunchImpact: PunchImpact(); break;
        case eAnimationEvent::PunchEnd: PunchEnd(); break;
        default: break;  // GotUp, and whatever else an animation sends
    }
}

void CharacterBase::ScaleUp() {
    const CopperleafSDK::AttackSettings& attack = AttackSettings();
    // The step grows with the size already reached.
    m_HandScaleR += attack.HandScaleUpStep + m_HandScaleR * attack.BonusSizeMultiplierValue;
    m_HandScaleL += attack.HandScaleUpStep + m_HandScaleL * attack.BonusSizeMultiplierValue;
    m_HandScaleR = engine::math::Clamp01(m_HandScaleR);
    m_HandScaleL = engine::math::Clamp01(m_HandScaleL);
    ::Character* rig = Character.Get();
    // The scales are already updated at this point, so a fighter without a rig still grows for the
    // rules of combat.
    if (!rig) return;
    rig->ScaleUpHand(TotalScale(), m_UseRightArm);
    rig->ScaleUpHand(TotalScale(), !m_UseRightArm);
    if (Config().GamePlay.DoBlinkFX) {
        if (SkinSetter* body = rig->m_BodySetter.Get()) body->BlinkSkin();
    }
    // The blend shape runs from 0 to 100, so a size of 0.475 becomes 47.5.
    rig->SetMuscleBlendShape(std::min(TotalScale() * 100.0f, 100.0f));
}

void CharacterBase::ScaleDown() {
    const float amount = AttackSettings().ReduceAmount;
    // The clamp stops at 0: a hand at 0.1 reduced by 0.25 ends at 0, not below.
    m_HandScaleR = engine::math::Clamp01(m_HandScaleR - amount);
    m_HandScaleL = engine::math::Clamp01(m_HandScaleL - amount);
    ::Character* rig = Character.Get();
    if (!rig) return;
    rig->SetMuscleBlendShape(std::min(TotalScale() * 100.0f, 100.0f));
    rig->ScaleUpHand(TotalScale(), m_UseRightArm);
    rig->ScaleUpHand(TotalScale(), !m_UseRightArm);
}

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

// Works in two passes: all the rays are cast first, and the hits follow. A hit can shrink, push or
// kill fighters, and this way it cannot alter what the remaining rays find.
void CharacterBase::PunchCharactersInRange() {
    m_EnemiesInRange.clear();
    const int steps = AttackSettings().LockRaycastStep;
    if (!HasPunchFan(steps)) return;
    for (int i = 0; i <= steps; ++i) {
        const bool hit = CastPunchRay(i, steps);
        if (hit && m_Hit.collider) {
            engine::GameObject& object = m_Hit.collider->gameObject();
            CharacterBase* target =
                object.CompareTag(::ToString(eTags::Character)) ? object.GetComponent<CharacterBase>() : nullptr;
            // Neighbouring rays often strike the same fighter; without this test it would be hit
            // once per ray.
            const bool known =
                std::any_of(m_EnemiesInRange.begin(), m_EnemiesInRange.end(),
                            [target](const engine::Ref<CharacterBase>& found) { return found.Get() == target; });
            if (target && !known) m_EnemiesInRange.emplace_back(target);
        }
        DrawPunchRay(hit);
    }
    // In the order the rays found them; each hit reads the charge anew, which the first hit set
    // to the puncher's size.
    for (std::size_t i = 0; i < m_EnemiesInRange.size(); ++i) {
        if (CharacterBase* target = m_EnemiesInRange[i].Get()) HitSomeone(target, m_PunchCharge);
    }
}

// Stops at the first ray that meets anything on m_LayerMask. Unlike PunchCharactersInRange it does
// not look at the tag.
bool CharacterBase::RaycastForAutoPunch() {
    const int steps = AttackSettings().LockRaycastStep;
    if (!HasPunchFan(steps)) return false;
    for (int i = 0; i <= steps; ++i) {
        if (CastPunchRay(i, steps)) return true;
    }
    return false;
}

void CharacterBase::RaycastTest() {
    const int steps = AttackSettings().LockRaycastStep;
    if (!HasPunchFan(steps)) return;
    for (int i = 0; i <= steps; ++i) DrawPunchRay(CastPunchRay(i, steps));
}

// Pick-ups of the fighter's own colour carry that colour's name as their tag.
void CharacterBase::OnTriggerEnter(engine::Collider& other) {
    if (!CharacterMaterial) return;
    engine::GameObject& pickup = other.gameObject();
    if (!pickup.CompareTag(CharacterMaterial->Name())) return;
    // A fully grown or knocked-out fighter leaves the pick-up in place for others.
    if (TotalScale() >= 1.0f || IsKnockedOut()) return;
    // Another fighter of the same colour may have used it up in this same physics step.
    if (!pickup.ActiveInHierarchy()) return;
    // Deactivated before the growth, so that another fighter touching it in the same step fails
    // the check above.
    pickup.SetActive(false);
    ScaleUp();
    PickedUp();
}

void CharacterBase::PickedUp() {}

void CharacterBase::OnCollisionEnter(const engine::Collision& collision) {
    // Several contacts can report the same fall; after the first one has killed the fighter the
    // rest are ignored.
    if (IsDead || !collision.gameObject) return;
    if (!collision.gameObject->CompareTag(::ToString(eTags::Out))) return;
    CharacterBase* hitter = m_LastHitBy.Get();
    // The time limit is inclusive: a hit at 10.0 s still earns a fall at 14.0 s, but not one at
    // 14.1 s.
    const bool credited = hitter && hitter != this && engine::Time::GameTime() - m_LastHitTime <= k_FallCreditTime;
    // Written before Die, so the flag is in place when an override such as Enemy::Die reports the
    // death to the level.
    m_DiedOfABlow = credited;
    Die();
    if (credited) hitter->FallKillCredited(*this);
}

void CharacterBase::MoveAndRotatePlayer(const engine::Vector3& i_Direction) {
    // The step walks along the facing from before this step's turn.
    MovePlayer();
    RotatePlayer(i_Direction);
}

void CharacterBase::MovePlayer() { MovePlayer(transform().Forward()); }

void CharacterBase::MovePlayer(const engine::Vector3& i_Direction) {
    CurrentSpeed = MouvementsSettings().MouvementSpeed;
    const engine::Vector3 position = transform().Position();
    // At a speed of 5 and a fixed step of 0.02 s, a direction of length 1 moves the fighter 0.1
    // units; a longer vector moves it proportionally further.
    m_DummyTargetPos = position + i_Direction * CurrentSpeed * engine::Time::FixedDeltaTime();
    m_DummyDeltaMove = m_DummyTargetPos - position;
    MoveBodyBy(m_DummyDeltaMove);
}

void CharacterBase::RotatePlayer(const engine::Vector3& i_Direction) {
    // A zero vector gives LookRotation no direction to face, so the current facing is kept.
    if (engine::math::Equal(i_Direction, engine::Vector3(0.0f))) return;
    const engine::Quaternion current = transform().Rotation();
    m_DummyTargetRotation = engine::math::LookRotation(i_Direction, engine::kUp);
    m_DummyAngle = engine::math::Angle(current, m_DummyTargetRotation);
    // The more is left to turn, the faster it turns.
    m_DummyRotationSpeed = MouvementsSettings().RotationSpeed * (m_DummyAngle + 1.0f);
    transform().SetRotation(engine::math::RotateTowards(current, m_DummyTargetRotation,
                                                        m_DummyRotationSpeed * engine::Time::FixedDeltaTime()));
}

// The type of the second argument picks the overload and with it the kind of animator parameter:
// 1.0f sets a float, a plain 1 an integer. Without an animator these helpers do nothing.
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

// Adds the step to the body's own position, not to the transform's.
void CharacterBase::MoveBodyBy(const engine::Vector3& i_Delta) {
    if (engine::Rigidbody* body = m_Body.Get()) body->MovePosition(body->Position() + i_Delta);
}

// From the initial false, the first punch sets LeftArm to false and fires PunchR, the second sets
// it to true and fires PunchL. Afterwards m_UseRightArm names the arm now punching, which the
// charge, impact and end effects rely on.
void CharacterBase::ChoosePunchArm() {
    const bool wasRightArm = m_UseRightArm;
    Animate(eAnimator::LeftArm, wasRightArm);
    m_UseRightArm = !wasRightArm;
    Animate(wasRightArm ? eAnimator::PunchL : eAnimator::PunchR);
}

bool CharacterBase::HasPunchFan(int i_Steps) {
    // CastPunchRay divides by the step count, so 0 must not get through. A count of 1 gives two
    // rays, one at each edge.
    if (i_Steps >= 1) return true;
    if (!m_ReportedNoPunchFan) {
        m_ReportedNoPunchFan = true;
        engine::Log::Warning(
            "CharacterBase: '{}' has LockRaycastStep {}; the punch fan needs at least 1 and finds nothing",
            gameObject().Name(), i_Steps);
    }
    return false;
}

bool CharacterBase::CastPunchRay(int i_Ray, int i_Steps) {
    const CopperleafSDK::AttackSettings& attack = AttackSettings();
    // Spreads the rays evenly around the facing: a PunchAngle of 60 with 4 steps gives -30, -15,
    // 0, 15 and 30 degrees. The casts matter, as integer division would yield 0 for all but the
    // last ray.
    m_Angle = static_cast<float>(i_Ray) / static_cast<float>(i_Steps) * attack.PunchAngle - attack.PunchAngle * 0.5f;
    m_CastDirection = engine::math::AngleAxis(m_Angle, engine::kUp) * transform().Forward();
    return engine::Physics::Raycast(scene(), transform().Position() + engine::kUp, m_CastDirection, attack.PunchRange,
                                    m_LayerMask, m_Hit);
}

// Reads what the latest CastPunchRay left in m_Hit and m_CastDirection, so it has to be called
// before the next ray is cast.
void CharacterBase::DrawPunchRay(bool i_Hit) const {
    const engine::Vector3 origin = transform().Position() + engine::kUp;
    if (i_Hit) {
        engine::Debug::DrawLine(origin, m_Hit.point, engine::Debug::kYellow);
    } else {
        engine::Debug::DrawLine(origin, origin + m_CastDirection * AttackSettings().PunchRange, engine::Debug::kWhite);
    }
}
