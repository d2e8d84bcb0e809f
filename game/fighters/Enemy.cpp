#include "game/fighters/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/core/GameConfig.h"
#include "framework/services/PoolManager.h"
#include "game/fighters/Character.h"

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::PoolManager;

const CopperleafSDK::MouvementSettings& Enemy::MouvementsSettings() const { return Config().GamePlay.EnemyMouvement; }

const CopperleafSDK::AttackSettings& Enemy::AttackSettings() const { return Config().GamePlay.EnemyAttacks; }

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
    if (!levels.LockSkins) {
        rig->SelectRandom();
        return;
    }
    rig->SelectBody(levels.OutfitIndex);
    rig->SelectFist(levels.FistIndex);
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
