#pragma once

#include "game/fighters/CharacterBase.h"

// A bot fighter. Wears a random outfit and fist (or the locked ones in a colour of its own),
// plays its victory when the player has lost for good and goes back to its pool at a level reset.
class Enemy : public CharacterBase {
public:
    const CopperleafSDK::MouvementSettings& MouvementsSettings() const override;
    const CopperleafSDK::AttackSettings& AttackSettings() const override;

    void GameManager_OnGameStateChange() override;
    void UpdateSkinSelection() override;
    void ResetCharacterAndRequeue() override;
};
