#pragma once

#include "engine/core/Ref.h"
#include "framework/shop/eItemType.h"
#include "game/fighters/CharacterBase.h"

#include <string>

class Character;

namespace CopperleafSDK::Shop {
class ShopItemData;
}

// The fighter the human controls: the input manager's steering moves and turns it every physics
// step, and the configured input mode decides how it punches. Wears the outfit and fist chosen in
// the shop (or the locked ones), plays its hit, kill and growth feedback, keeps the final-duel
// state the camera reads, and goes back to its pool at a level reset.
class Player : public CharacterBase {
public:
    // Final duel: the camera watches PunchedTarget instead of the player.
    bool FollowTarget = false;
    engine::Ref<CharacterBase> PunchedTarget;

    const CopperleafSDK::MouvementSettings& MouvementsSettings() const override;
    const CopperleafSDK::AttackSettings& AttackSettings() const override;

    void GameManager_OnGameStateChange() override;
    void UpdateSkinSelection() override;
    void ResetCharacterAndRequeue() override;
    // The base hit, then "got hit" feedback while the player survives.
    void RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength) override;
    // The base hit, then the final duel, the punch or kill feedback and the kill count.
    void HitSomeone(CharacterBase* i_Target, float i_PunchCharge) override;
    // A bot it hit fell off soon after: the same kill feedback and count as a blow that kills.
    void FallKillCredited(CharacterBase& i_Victim) override;
    // The base death, then the level hears of it (the level is lost, a revive still possible).
    void Die() override;
    // Back on the level's first spot, fresh, after the player continued a lost level.
    void RevivePlayer() override;
    // The base charge tick, then the in-game screen shows the charge.
    void ChargingPunch() override;
    // The base end of the charge, then the in-game screen's charge steps grey again.
    void EndChargingPunch() override;
    // The base growth step, then "+N" over the player, the zoom and the muscle bar.
    void ScaleUp() override;
    // The pick-up sound.
    void PickedUp() override;
    // The base shrink step, then the zoom and the muscle bar.
    void ScaleDown() override;

    // The input manager's events; they act in any game state.
    void pointerDown();
    void pointerUp();
    void actionButtonDown();
    void actionButtonUp();
    // The shop's selection changed or the shop closed.
    void UpdateSelections();
    // Something was bought: the fighter wearing it celebrates.
    void OnItemPurchased();

    static constexpr float k_ShopTurnSpeed = 30.0f;  // degrees per real second

    // The floating text of a growth from i_Before to i_After: "+" and the growth in hundredths,
    // halves to even; empty when the fighter did not grow.
    static std::string GrowthText(float i_Before, float i_After);
    // The same for a loss of size: "-" and the loss in hundredths; empty when it did not shrink.
    static std::string ShrinkText(float i_Before, float i_After);

    // Fighters this player knocked out of the level.
    int KillCount() const { return m_KillCount; }
    // The action button is held for a charged punch.
    bool IsActionButtonDown() const { return m_IsActionButtonDown; }

protected:
    engine::Ref<CharacterBase> m_Target;  // not used by the player
    int m_KillCount = 0;
    bool m_IsActionButtonDown = false;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // Drops the final duel once its opponent is up again, dead or gone, or others are alive.
    void UpdateFinalDuel();
    void PunchByInputMode();
    void Steer();
    void RefreshZoom() const;
    // The zoom and the muscle bar follow the size.
    void RefreshSize() const;
    static void ShowShopItem(::Character& i_Rig, const CopperleafSDK::Shop::ShopItemData& i_Item);
    int WornIndex(eItemType i_Type, int i_Stored) const;
    void CountKill();
};
