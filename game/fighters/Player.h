#pragma once

#include "engine/core/Ref.h"
#include "game/fighters/CharacterBase.h"

// The fighter the human controls. Wears the outfit and fist chosen in the shop (or the locked
// ones), plays its victory when the level is won and goes back to its pool at a level reset.
class Player : public CharacterBase {
public:
    engine::Ref<CharacterBase> m_Target;  // not used by the player
    int m_KillCount = 0;
    bool m_IsActionButtonDown = false;
    // Final duel: the camera watches PunchedTarget instead of the player.
    bool FollowTarget = false;
    engine::Ref<CharacterBase> PunchedTarget;

    const CopperleafSDK::MouvementSettings& MouvementsSettings() const override;
    const CopperleafSDK::AttackSettings& AttackSettings() const override;

    void GameManager_OnGameStateChange() override;
    void UpdateSkinSelection() override;
    void ResetCharacterAndRequeue() override;
    // The base death, then the level hears of it (the level is lost, a revive still possible).
    void Die() override;
    // Back on the level's first spot, fresh, after the player continued a lost level.
    void RevivePlayer() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
