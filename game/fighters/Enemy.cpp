#include "game/fighters/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "framework/core/GameConfig.h"
#include "framework/services/PoolManager.h"
#include "game/fighters/Character.h"
#include "game/fighters/eTags.h"
#include "game/level/FloorGrid.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <limits>

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::PoolManager;
using engine::Vector3;

namespace {

// Bots stop walking and punch under this angle to their target.
constexpr float k_LookingAngle = 5.0f;
constexpr float k_WallProbeLength = 1.5f;
constexpr float k_EdgeProbeAhead = 2.0f;
constexpr float k_EdgeProbeDepth = 50.0f;

}  // namespace

const CopperleafSDK::MouvementSettings& Enemy::MouvementsSettings() const { return Config().GamePlay.EnemyMouvement; }

const CopperleafSDK::AttackSettings& Enemy::AttackSettings() const { return Config().GamePlay.EnemyAttacks; }

const CopperleafSDK::BotSettings& Enemy::m_BotSettings() const { return Config().GamePlay.BotSettings; }

const std::vector<engine::Ref<CharacterBase>>* Enemy::m_AliveCharacters() const {
    // A bot alone in a test world has no level.
    const Level* level = Level::Current();
    return level ? &level->AliveCharacters : nullptr;
}

Vector3 Enemy::m_TargetDirection() const {
    const CharacterBase* target = m_Target.Get();
    if (!target) return Vector3(0.0f);
    Vector3 toTarget = target->transform().Position() - transform().Position();
    toTarget.y = 0.0f;
    return engine::math::Normalized(toTarget);
}

void Enemy::OnEnable() {
    CharacterBase::OnEnable();
    // Bots of one level would otherwise change their minds in step.
    m_WonderTime = engine::Random::Range(0.0f, m_BotSettings().WonderTime);
    m_HuntTime = engine::Random::Range(0.0f, m_BotSettings().HuntTime);
}

void Enemy::FixedUpdate() {
    if (GameState() != eGameState::Playing || IsDead || IsKnockedOut()) return;
    UpdateBehaviourState();
    if (BehaviourState == eBehaviourState::Wonder) {
        MoveAndRotatePlayer(GetDirection());
        Animate(eAnimator::Run, true);
    } else {
        Hunt();
    }
    Animate(eAnimator::RunSpeed, CurrentSpeed);
}

void Enemy::GameManager_OnGameStateChange() {
    // Only a loss for good: while a revive is possible the bots wait.
    if (GameState() != eGameState::GameOver) return;
    Animate(eAnimator::Run, false);
    Animate(eAnimator::Victory, true);
    AnimatorSetLayerWeight(1, 0.0f);
    AnimatorSetLayerWeight(2, 0.0f);
}

void Enemy::UpdateSkinSelection() {
    ::Character* rig = Character.Get();
    if (!rig) return;
    const CopperleafSDK::LevelsVariablesEditor& levels = Config().Levels;
    if (levels.LockSkins) {
        rig->SelectBody(levels.OutfitIndex);
        rig->SelectFist(levels.FistIndex);
    } else {
        rig->SelectRandom();
    }
    if (!levels.UsingColors) return;
    // Bots side by side in the pool get different colours.
    CharacterMaterial = levels.RandomEnemyColor(transform().GetSiblingIndex());
    if (!CharacterMaterial) return;
    rig->SetColor(CharacterMaterial);
    rig->SetIndicatorColor(CharacterMaterial->MainColor());
}

void Enemy::ResetCharacterAndRequeue() {
    CharacterBase::ResetCharacterAndRequeue();
    if (PoolManager* pool = PoolManager::Instance()) pool->Queue(ePoolType::Enemy, &gameObject());
}

void Enemy::Die() {
    if (IsDead) return;  // the level counts each death once
    CharacterBase::Die();
    Level* level = Level::Current();
    if (!level) {
        engine::Log::Error("Enemy: no current level to report the death of '{}' to", gameObject().Name());
        return;
    }
    level->EnemyDied(this);
}

void Enemy::StartChargingPunch() {
    CharacterBase::StartChargingPunch();
    m_TargetPunchCharge = engine::Random::Range(0.0f, 1.0f);
    BehaviourState = eBehaviourState::ChargingPunch;
}

void Enemy::EndChargingPunch() {
    CharacterBase::EndChargingPunch();
    BehaviourState = eBehaviourState::Punching;
}

void Enemy::Punch() {
    CharacterBase::Punch();
    BehaviourState = eBehaviourState::Punching;
}

void Enemy::PunchEnd() {
    CharacterBase::PunchEnd();
    BehaviourState = eBehaviourState::Wonder;
}

void Enemy::UpdateBehaviourState() {
    // A timer is refilled as its state is left, so the next period starts from the full time.
    const float step = engine::Time::FixedDeltaTime();
    switch (BehaviourState) {
        case eBehaviourState::Hunt:
            if (m_HuntTime > 0.0f) {
                m_HuntTime -= step;
            } else {
                BehaviourState = eBehaviourState::Wonder;
                m_HuntTime = m_BotSettings().HuntTime;
            }
            break;
        case eBehaviourState::Wonder:
            if (m_WonderTime > 0.0f) {
                m_WonderTime -= step;
            } else {
                BehaviourState = eBehaviourState::Hunt;
                m_WonderTime = m_BotSettings().WonderTime;
            }
            break;
        case eBehaviourState::ChargingPunch:
        case eBehaviourState::Punching:
            // Only the punch itself ends these.
            break;
    }
}

void Enemy::Hunt() {
    const CharacterBase* target = m_Target.Get();
    if (!target || target->IsDead || target->IsKnockedOut()) GetNewTarget();

    if (m_Target && GetDistanceToTarget() < m_BotSettings().ShootDistance) {
        Animate(eAnimator::Run, false);
        if (IsLookingAtTarget()) {
            if (!Config().GamePlay.ChargePunch) {
                if (!IsChargingPunch() && !IsPunching()) Punch();
            } else if (!IsChargingPunch() && !IsPunching()) {
                StartChargingPunch();
            } else if (IsChargingPunch() && m_PunchCharge >= m_TargetPunchCharge) {
                EndChargingPunch();
            }
        } else {
            RotatePlayer(m_TargetDirection());
        }
        // Reached: this hunt is over at the next step, whether a punch started or not.
        m_HuntTime = 0.0f;
        return;
    }

    Animate(eAnimator::Run, true);
    const Vector3 toTarget = m_TargetDirection();
    // With nobody to hunt, or the way to the target blocked, the bot wanders this step.
    if (m_Target && TestDirection(toTarget)) {
        MoveAndRotatePlayer(toTarget);
    } else {
        MoveAndRotatePlayer(GetDirection());
    }
}

void Enemy::GetNewTarget() {
    m_Target = nullptr;
    const std::vector<engine::Ref<CharacterBase>>* alive = m_AliveCharacters();
    if (!alive) return;
    // One draw among the others: a bot alone among the living would draw itself for ever.
    auto isCandidate = [this](const engine::Ref<CharacterBase>& i_Fighter) {
        const CharacterBase* fighter = i_Fighter.Get();
        return fighter && fighter != this && !fighter->IsDead;
    };
    int candidates = 0;
    for (const engine::Ref<CharacterBase>& fighter : *alive) candidates += isCandidate(fighter) ? 1 : 0;
    if (candidates == 0) return;
    int drawn = engine::Random::Range(0, candidates);
    for (const engine::Ref<CharacterBase>& fighter : *alive) {
        if (!isCandidate(fighter)) continue;
        if (drawn-- == 0) {
            m_Target = fighter;
            return;
        }
    }
}

float Enemy::GetDistanceToTarget() const {
    const CharacterBase* target = m_Target.Get();
    if (!target) return std::numeric_limits<float>::infinity();
    return engine::math::Magnitude(target->transform().Position() - transform().Position());
}

bool Enemy::IsLookingAtTarget() const {
    return engine::math::Angle(m_TargetDirection(), transform().Forward()) < k_LookingAngle;
}

Vector3 Enemy::GetDirection() {
    if (engine::math::Equal(m_RandomDirection, Vector3(0.0f))) m_RandomDirection = GetRandomDirection();
    if (TestDirection(m_RandomDirection)) return m_RandomDirection;
    // One new pick per blocked step; the next step tests it.
    m_RandomDirection = GetRandomDirection();
    return m_RandomDirection;
}

Vector3 Enemy::GetRandomDirection() const {
    return engine::math::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::kUp) * transform().Forward();
}

bool Enemy::TestDirection(const Vector3& i_Direction) {
    const Vector3 origin = transform().Position() + engine::kUp;
    if (engine::Physics::Raycast(scene(), origin, i_Direction, k_WallProbeLength, m_GroundLayer, m_Hit)) return false;
    const Vector3 ahead = origin + i_Direction * k_EdgeProbeAhead;
    // In a level, its floor grid says what lies below; an arena has the "Out" zone under every gap.
    if (const Level* level = Level::Current()) return level->FloorGrid().At(ahead) != FloorGrid::eCell::Gap;
    // Nothing below counts as clear; only the "Out" zone below blocks.
    if (!engine::Physics::Raycast(scene(), ahead, -engine::kUp, k_EdgeProbeDepth, m_GroundLayer, m_Hit)) return true;
    const engine::Collider* below = m_Hit.collider.Get();
    return !(below && below->gameObject().CompareTag(::ToString(eTags::Out)));
}
