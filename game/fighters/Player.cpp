#include "game/fighters/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/services/JuiceManager.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Character.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "platform/tween/TransformTweens.h"

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;
using CopperleafSDK::StorageManager;

namespace {

// The effects manager is made on demand; it is missing only while the application quits.
void PlayJuice(CopperleafSDK::eJuice i_Juice) {
    if (CopperleafSDK::JuiceManager* juice = CopperleafSDK::JuiceManager::Instance()) juice->JuiceIt(i_Juice);
}

}  // namespace

const CopperleafSDK::MouvementSettings& Player::MouvementsSettings() const {
    return Config().GamePlay.PlayerMouvement;
}

const CopperleafSDK::AttackSettings& Player::AttackSettings() const { return Config().GamePlay.PlayerAttacks; }

void Player::OnEnable() {
    CharacterBase::OnEnable();
    m_IsActionButtonDown = false;
    FollowTarget = false;
    GameManagerBase::OnLevelContinue.Add(this, &Player::RevivePlayer);
}

void Player::OnDisable() {
    CharacterBase::OnDisable();
    GameManagerBase::OnLevelContinue.Remove(this, &Player::RevivePlayer);
    m_IsActionButtonDown = false;
}

void Player::GameManager_OnGameStateChange() {
    if (GameState() != eGameState::Completed) return;
    platform::RotateTo(transform(), engine::math::Identity(), 1.0f);
    Animate(eAnimator::Run, false);
    Animate(eAnimator::Victory, true);
    AnimatorSetLayerWeight(1, 0.0f);
    AnimatorSetLayerWeight(2, 0.0f);
}

void Player::UpdateSkinSelection() {
    ::Character* rig = Character.Get();
    if (!rig) return;
    // While the shop is open (paused) the shop's live selection is shown; without a shop the
    // fighter keeps what it wears.
    if (GameState() != eGameState::Paused) {
        rig->SelectBody(StorageManager::SelectedBody());
        rig->SelectFist(StorageManager::SelectedFist());
    }
    const CopperleafSDK::LevelsVariablesEditor& levels = Config().Levels;
    if (!levels.LockSkins) return;
    rig->SelectBody(levels.OutfitIndex);
    rig->SelectFist(levels.FistIndex);
    if (!levels.UsingColors) return;
    CharacterMaterial = levels.PlayerColor;
    if (!CharacterMaterial) return;
    rig->SetColor(CharacterMaterial);
    rig->SetIndicatorColor(CharacterMaterial->MainColor());
}

void Player::ResetCharacterAndRequeue() {
    CharacterBase::ResetCharacterAndRequeue();
    m_KillCount = 0;
    if (PoolManager* pool = PoolManager::Instance()) pool->Queue(ePoolType::Player, &gameObject());
    m_IsActionButtonDown = false;
}

void Player::Die() {
    if (IsDead) return;  // the level hears of each death once
    CharacterBase::Die();
    GameManager* manager = GameManager::Instance();
    if (Level* level = manager ? manager->CurrentLevel.Get() : nullptr) {
        level->PlayerDied();
    } else {
        engine::Log::Error("Player: no current level to report the death of '{}' to", gameObject().Name());
    }
    PlayJuice(CopperleafSDK::eJuice::Lose);
}

void Player::RevivePlayer() {
    CharacterBase::RevivePlayer();
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->CurrentLevel.Get() : nullptr;
    if (!level) {
        engine::Log::Error("Player: no current level to revive '{}' in; it stays where it fell", gameObject().Name());
        return;
    }
    transform().SetPosition(level->GetPlayerStartPos());
}
