#include "game/fighters/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/input/InputManager.h"
#include "framework/services/HapticManager.h"
#include "framework/services/JuiceManager.h"
#include "framework/services/PoolManager.h"
#include "framework/services/SoundManager.h"
#include "framework/shop/ShopManager.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Character.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Screen_InGame.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <optional>

using CopperleafSDK::eGameState;
using CopperleafSDK::eInputMode;
using CopperleafSDK::eJuice;
using CopperleafSDK::InputManager;
using CopperleafSDK::InputManagerBase;
using CopperleafSDK::ePoolType;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;
using CopperleafSDK::StorageManager;
using CopperleafSDK::Shop::ShopManager;

namespace {

// The effects manager is made on demand; it is missing only while the application quits.
void PlayJuice(eJuice i_Juice) {
    if (CopperleafSDK::JuiceManager* juice = CopperleafSDK::JuiceManager::Instance()) juice->JuiceIt(i_Juice);
}

// A player alone in a test world has no screens to show things on.
Screen_InGame* InGameScreen() {
    const MenuManager* menus = MenuManager::Existing();
    return menus ? menus->GetInGameScreen() : nullptr;
}

// The effect of a landed punch grows with its charge in steps of 1 / i_Levels; a tap below the
// first step still lands, and is felt, more lightly.
eJuice PunchJuice(float i_PunchCharge, int i_Levels) {
    const double charge = i_PunchCharge;
    const double levels = i_Levels;
    if (charge >= 1.0) return eJuice::SuperPunch;
    if (charge >= 3.0 / levels) return eJuice::HeavyPunch;
    if (charge >= 2.0 / levels) return eJuice::MediumPunch;
    if (charge >= 1.0 / levels) return eJuice::LightPunch;
    return eJuice::Hit;
}

}  // namespace

const CopperleafSDK::MouvementSettings& Player::MouvementsSettings() const {
    return Config().GamePlay.PlayerMouvement;
}

const CopperleafSDK::AttackSettings& Player::AttackSettings() const { return Config().GamePlay.PlayerAttacks; }

void Player::OnEnable() {
    CharacterBase::OnEnable();
    RefreshZoom();
    m_IsActionButtonDown = false;
    FollowTarget = false;
    InputManagerBase::OnPointerDown.Add(this, &Player::pointerDown);
    InputManagerBase::OnPointerUp.Add(this, &Player::pointerUp);
    InputManager::OnActionButtonDown.Add(this, &Player::actionButtonDown);
    InputManager::OnActionButtonUp.Add(this, &Player::actionButtonUp);
    ShopManager::OnSelectionChanged.Add(this, &Player::UpdateSelections);
    ShopManager::OnShopClosed.Add(this, &Player::UpdateSelections);
    ShopManager::OnItemPurchased.Add(this, &Player::OnItemPurchased);
    GameManagerBase::OnLevelContinue.Add(this, &Player::RevivePlayer);
}

void Player::OnDisable() {
    CharacterBase::OnDisable();
    InputManagerBase::OnPointerDown.Remove(this, &Player::pointerDown);
    InputManagerBase::OnPointerUp.Remove(this, &Player::pointerUp);
    InputManager::OnActionButtonDown.Remove(this, &Player::actionButtonDown);
    InputManager::OnActionButtonUp.Remove(this, &Player::actionButtonUp);
    ShopManager::OnSelectionChanged.Remove(this, &Player::UpdateSelections);
    ShopManager::OnShopClosed.Remove(this, &Player::UpdateSelections);
    ShopManager::OnItemPurchased.Remove(this, &Player::OnItemPurchased);
    GameManagerBase::OnLevelContinue.Remove(this, &Player::RevivePlayer);
    m_IsActionButtonDown = false;
}

void Player::FixedUpdate() {
    if (GameState() != eGameState::Playing || IsDead || IsKnockedOut()) return;
    if (FollowTarget) UpdateFinalDuel();
    PunchByInputMode();
    Steer();
}

void Player::UpdateFinalDuel() {
    CharacterBase* target = PunchedTarget.Get();
    if (target && (target->IsDead || !target->IsKnockedOut())) FollowTarget = false;
    const Level* level = Level::Current();
    if ((level && level->AliveCharacterCount() > 2) || !PunchedTarget) {
        FollowTarget = false;
        PunchedTarget = nullptr;
    }
}

void Player::PunchByInputMode() {
    const bool idle = !m_IsChargingPunch && !m_IsPunching;
    switch (Config().Input.InputType) {
        case eInputMode::ActionButton:
            // Also restarts a charge a received hit cancelled while the button stayed down.
            if (m_IsActionButtonDown && idle) StartChargingPunch();
            break;
        case eInputMode::AlwaysPunch:
            if (!m_IsPunching) Punch();
            break;
        case eInputMode::AutoPunch:
            if (!m_IsPunching && RaycastForAutoPunch()) Punch();
            break;
        case eInputMode::ReleaseToPunch: break;  // the release strikes
    }
}

// A light push and a full push move at the same speed: only the direction counts.
void Player::Steer() {
    InputManager* input = InputManager::Existing();
    const engine::Vector3 drag = input && input->IsInputDown() ? input->Drag3D() : engine::Vector3(0.0f);
    if (engine::math::Equal(drag, engine::Vector3(0.0f))) {
        Animate(eAnimator::Run, false);
        return;
    }
    MoveAndRotatePlayer(engine::math::Normalized(drag));
    Animate(eAnimator::Run, true);
    Animate(eAnimator::RunSpeed, CurrentSpeed);
}

void Player::pointerDown() {}

void Player::pointerUp() {
    if (Config().Input.InputType == eInputMode::ReleaseToPunch) Punch();
}

void Player::actionButtonDown() {
    if (Config().Input.InputType != eInputMode::ActionButton) return;
    const bool idle = !m_IsChargingPunch && !m_IsPunching;
    if (Config().GamePlay.ChargePunch) {
        m_IsActionButtonDown = true;
        if (idle) StartChargingPunch();
    } else if (idle) {
        Punch();
    }
}

void Player::actionButtonUp() {
    if (Config().Input.InputType != eInputMode::ActionButton || !Config().GamePlay.ChargePunch) return;
    m_IsActionButtonDown = false;
    EndChargingPunch();
}

void Player::UpdateSelections() {
    UpdateSkinSelection();
    // Out of the shop the fighter faces where it walks again.
    if (GameState() != eGameState::Paused) {
        if (::Character* rig = Character.Get()) rig->transform().SetLocalRotation(engine::math::Identity());
    }
}

// While the shop shows, the fighter turns slowly in the light so the look is seen all round.
// Only its rig turns; the body, and so the game, stays as it was.
void Player::Update() {
    CharacterBase::Update();
    const ShopManager* shop = ShopManager::Existing();
    if (GameState() != eGameState::Paused || !shop || !shop->gameObject().ActiveInHierarchy()) return;
    ::Character* rig = Character.Get();
    if (!rig) return;
    const float turn = k_ShopTurnSpeed * engine::Time::UnscaledDeltaTime();
    rig->transform().SetLocalRotation(rig->transform().LocalRotation() *
                                      engine::math::AngleAxis(turn, engine::Vector3(0.0f, 1.0f, 0.0f)));
}

void Player::RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength) {
    const bool wasCharging = m_IsChargingPunch;
    CharacterBase::RecieveDamage(i_Damage, i_PunchCharge, i_Source, i_PushBackStrength);
    // A hit that cancelled the charge leaves no lit steps behind while the button stays down.
    if (wasCharging && !m_IsChargingPunch) {
        if (Screen_InGame* screen = InGameScreen()) screen->UpdateChargeIndicator(0.0f);
    }
    if (!IsDead) PlayJuice(eJuice::GotHit);
}

void Player::HitSomeone(CharacterBase* i_Target, float i_PunchCharge) {
    if (!i_Target) return;
    CharacterBase::HitSomeone(i_Target, i_PunchCharge);
    const Level* level = Level::Current();
    if (level && level->AliveCharacterCount() == 2) {
        FollowTarget = true;
        PunchedTarget = i_Target;
    }
    if (!i_Target->IsDead) {
        PlayJuice(PunchJuice(i_PunchCharge, AttackSettings().PunchChargeLevels));
        return;
    }
    CountKill();
}

void Player::FallKillCredited(CharacterBase& i_Victim) {
    (void)i_Victim;
    if (!IsDead) CountKill();
}

void Player::CountKill() {
    // A kill that leaves the player alone has ended the level already.
    PlayJuice(GameState() == eGameState::Playing ? eJuice::Kill : eJuice::Win);
    ++m_KillCount;
    if (GameManager* flow = GameManager::Existing()) flow->PlayerKillCount = m_KillCount;
}

void Player::ChargingPunch() {
    CharacterBase::ChargingPunch();
    if (Screen_InGame* screen = InGameScreen()) screen->UpdateChargeIndicator(m_PunchCharge);
}

void Player::EndChargingPunch() {
    CharacterBase::EndChargingPunch();
    if (Screen_InGame* screen = InGameScreen()) screen->UpdateChargeIndicator(0.0f);
}

void Player::ScaleUp() {
    const float before = TotalScale();
    CharacterBase::ScaleUp();
    const std::string text = GrowthText(before, TotalScale());
    if (!text.empty()) {
        if (Screen_InGame* screen = InGameScreen()) screen->PopupText(transform().Position(), text);
    }
    RefreshSize();
}

void Player::PickedUp() {
    if (CopperleafSDK::SoundManager* sound = CopperleafSDK::SoundManager::Existing()) {
        sound->PlaySoundFX(CopperleafSDK::SoundManager::k_PickupSound);
    }
}

void Player::ScaleDown() {
    const float before = TotalScale();
    CharacterBase::ScaleDown();
    const std::string text = ShrinkText(before, TotalScale());
    if (!text.empty()) {
        if (Screen_InGame* screen = InGameScreen()) screen->PopupLossText(transform().Position(), text);
    }
    RefreshSize();
}

std::string Player::GrowthText(float i_Before, float i_After) {
    if (!(i_After > i_Before)) return {};
    const long long hundredths =
        engine::math::RoundToLong((static_cast<double>(i_After) - static_cast<double>(i_Before)) * 100.0);
    std::string text = "+";
    text.append(std::to_string(hundredths));
    return text;
}

std::string Player::ShrinkText(float i_Before, float i_After) {
    if (!(i_After < i_Before)) return {};
    const long long hundredths =
        engine::math::RoundToLong((static_cast<double>(i_Before) - static_cast<double>(i_After)) * 100.0);
    std::string text = "-";
    text.append(std::to_string(hundredths));
    return text;
}

void Player::RefreshSize() const {
    RefreshZoom();
    if (Screen_InGame* screen = InGameScreen()) screen->UpdateMuscleIndicator(TotalScale());
}

// Never makes a camera: a world without a rig has nobody to zoom.
void Player::RefreshZoom() const {
    if (CopperleafSDK::CameraBehaviour* camera = CopperleafSDK::CameraBehaviour::Existing()) camera->HandleZoom(TotalScale());
}

void Player::OnItemPurchased() {
    if (::Character* rig = Character.Get()) rig->CelebrateFx();
    if (CopperleafSDK::HapticManager* haptics = CopperleafSDK::HapticManager::Instance()) {
        haptics->Haptic(platform::HapticTypes::Success);
    }
    if (CopperleafSDK::SoundManager* sound = CopperleafSDK::SoundManager::Existing()) {
        sound->PlaySoundFX(CopperleafSDK::SoundManager::k_CoinSound);
    }
}

void Player::GameManager_OnGameStateChange() {
    if (GameState() != eGameState::Completed) return;
    // The win's beat: confetti over the victory pose, held until the completed screen comes.
    if (::Character* rig = Character.Get()) rig->CelebrateFx();
    platform::RotateTo(transform(), engine::math::Identity(), 1.0f);
    Animate(eAnimator::Run, false);
    Animate(eAnimator::Victory, true);
    AnimatorSetLayerWeight(1, 0.0f);
    AnimatorSetLayerWeight(2, 0.0f);
}

void Player::UpdateSkinSelection() {
    ::Character* rig = Character.Get();
    if (!rig) return;
    // While the shop is open (paused) the item under its cursor is shown; without a shop the
    // fighter keeps what it wears.
    if (GameState() == eGameState::Paused) {
        if (ShopManager* shop = ShopManager::Existing()) ShowShopItem(*rig, shop->SelectedItem());
    } else {
        rig->SelectBody(WornIndex(eItemType::Outfit, StorageManager::SelectedBody()));
        rig->SelectFist(WornIndex(eItemType::Fist, StorageManager::SelectedFist()));
    }
    const CopperleafSDK::LevelsVariablesEditor& levels = Config().Levels;
    if (levels.LockSkins) {
        rig->SelectBody(levels.OutfitIndex);
        rig->SelectFist(levels.FistIndex);
    }
    // The colour tells the player which fighter and which dumbbells are theirs, whatever it wears.
    if (!levels.UsingColors) return;
    CharacterMaterial = levels.PlayerColor;
    if (!CharacterMaterial) return;
    rig->SetColor(CharacterMaterial);
    rig->SetIndicatorColor(CharacterMaterial->MainColor());
}

void Player::ShowShopItem(::Character& i_Rig, const CopperleafSDK::Shop::ShopItemData& i_Item) {
    switch (i_Item.ItemType) {
        case eItemType::Outfit: i_Rig.SelectBody(i_Item.Index); break;
        case eItemType::Fist: i_Rig.SelectFist(i_Item.Index); break;
        default: break;  // nothing on the fighter shows a weapon or an upgrade
    }
}

// A stored index that the catalogue no longer lists would leave the fighter bare: the
// catalogue's stand-in is worn instead. Without a list for the type the index is worn as stored.
int Player::WornIndex(eItemType i_Type, int i_Stored) const {
    const CopperleafSDK::Shop::ShopVariablesEditor& shop = Config().Shop;
    const CopperleafSDK::Shop::ItemTypeData* list = shop.ShopItemsLists.ItemLists.Find(i_Type);
    if (!list) return i_Stored;
    for (const CopperleafSDK::Shop::ShopItemData& item : list->ItemDataList) {
        if (item.Index == i_Stored) return i_Stored;
    }
    return shop.GetSelectedItem(i_Type).Index;
}

void Player::ResetCharacterAndRequeue() {
    // The victory turn must not outlive its level: it would steer the player in the next one.
    platform::KillTweensOf(transform());
    CharacterBase::ResetCharacterAndRequeue();
    m_KillCount = 0;
    if (PoolManager* pool = PoolManager::Instance()) pool->Queue(ePoolType::Player, &gameObject());
    m_IsActionButtonDown = false;
}

void Player::Die() {
    if (IsDead) return;  // the level hears of each death once
    CharacterBase::Die();
    if (Level* level = Level::Current()) {
        level->PlayerDied();
    } else {
        engine::Log::Error("Player: no current level to report the death of '{}' to", gameObject().Name());
    }
    PlayJuice(eJuice::Lose);
}

void Player::RevivePlayer() {
    CharacterBase::RevivePlayer();
    Level* level = Level::Current();
    if (!level) {
        engine::Log::Error("Player: no current level to revive '{}' in; it stays where it fell", gameObject().Name());
        return;
    }
    transform().SetPosition(level->GetPlayerStartPos());
}
