/*
 * Keeps the level label current, passes presses on the touch surface to the input manager and pays
 * out money as coins flying across the screen. A payout becomes one shared CoinFlight: Fly
 * schedules a delayed Launch per coin, Launch takes a coin from the pool and animates it, and
 * ReceiveCoins credits it and hands it back to the pool. m_Flights ties each airborne coin to its
 * flight, which keeps overlapping payouts apart. A coin that cannot be animated is credited at
 * launch instead.
 */
#include "framework/ui/HUDManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/input/InputManager.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/CoinLerpAnim.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/MoneyUpdater.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace CopperleafSDK {

const HUDVariablesEditor& HUDManagerBase::m_HUDVars() { return GameConfig::OrDefaults().HUD; }

void HUDManagerBase::OnEnable() {
    if (ExtendedButton* button = m_InputButton.Get()) {
        button->OnDownEvent.Add(this, &HUDManagerBase::InputDown);
        button->OnUpEvent.Add(this, &HUDManagerBase::InputUp);
    }
    GameManagerBase::OnLevelReset.Add(this, &HUDManagerBase::OnReset);
    // Run once directly, so the label is filled in without waiting for the first reset event.
    OnReset();
}

void HUDManagerBase::OnDisable() {
    Singleton::OnDisable();
    if (ExtendedButton* button = m_InputButton.Get()) {
        button->OnDownEvent.Remove(this, &HUDManagerBase::InputDown);
        button->OnUpEvent.Remove(this, &HUDManagerBase::InputUp);
    }
    // OnLevelReset is static and not owned by this object, so the handler added in OnEnable has to
    // be taken off here.
    GameManagerBase::OnLevelReset.Remove(this, &HUDManagerBase::OnReset);
}

void HUDManagerBase::OnReset() { UpdateCurrentLevelText(); }

// The stored level is shown one higher: 0 reads "Level 1".
void HUDManagerBase::UpdateCurrentLevelText() {
    if (engine::Text* text = m_LevelText.Get()) {
        // Widened: the last level a counter can hold is shown, not a wrapped one.
        text->SetText("Level " + std::to_string(static_cast<long long>(StorageManager::CurrentLevel()) + 1));
    }
}

void HUDManagerBase::InputDown(const engine::PointerEventData&) {
    if (InputManager* input = InputManager::Instance()) input->InputDown();
}

void HUDManagerBase::InputUp(const engine::PointerEventData&) {
    if (InputManager* input = InputManager::Instance()) input->InputUp();
}

// Without a money counter the target is null, and Launch then credits each coin without flying it.
void HUDManagerBase::AnimateCoins(int i_CoinAmount, engine::RectTransform* i_SpawnRect, std::function<void()> i_Callback) {
    const MoneyUpdater* counter = m_CoinUpdater.Get();
    AnimateCoins(i_CoinAmount, i_SpawnRect, counter ? counter->MoneyTarget() : nullptr, std::move(i_Callback));
}

void HUDManagerBase::AnimateCoins(int i_CoinAmount, engine::RectTransform* i_SpawnRect,
                                  engine::RectTransform* i_TargetRect, std::function<void()> i_Callback,
                                  engine::RectTransform* i_Parent) {
    // The flight gets its copy of the callback first, because the next line moves the original
    // away.
    auto flight = std::make_shared<CoinFlight>(i_CoinAmount, m_HUDVars().CoinUIAnimData.AmountCoins, i_Callback);
    m_CoinAnimCallback = std::move(i_Callback);
    Fly(flight, i_SpawnRect, i_TargetRect, i_Parent);
}

void HUDManagerBase::AnimateReward(int i_CoinAmount, engine::RectTransform* i_SpawnRect,
                                   std::function<void()> i_Callback) {
    auto flight = std::make_shared<CoinFlight>(i_CoinAmount, m_HUDVars().CoinUIAnimData.AmountCoins, i_Callback);
    // Set before Fly, because Credit reads it for each coin to choose between the pending reward
    // and plain money.
    flight->SetPaysPendingReward(true);
    m_CoinAnimCallback = std::move(i_Callback);
    const MoneyUpdater* counter = m_CoinUpdater.Get();
    Fly(flight, i_SpawnRect, counter ? counter->MoneyTarget() : nullptr, nullptr);
}

void HUDManagerBase::Fly(const std::shared_ptr<CoinFlight>& i_Flight, engine::RectTransform* i_SpawnRect,
                         engine::RectTransform* i_TargetRect, engine::RectTransform* i_Parent) {
    m_FullAmountCoinsToReceive = i_Flight->Amount();
    m_AmountCoinsReceivedPerAnim = i_Flight->PerCoin();
    // Nothing to fly: the caller must not wait for coins that never come.
    if (i_Flight->Launches() == 0) {
        i_Flight->CallBackIfDone();
        return;
    }
    // The launches run later, when the HUD or a rectangle may be gone, so the lambda holds Refs
    // and looks each one up again instead of keeping raw pointers.
    engine::Ref<HUDManagerBase> self(this);
    engine::Ref<engine::RectTransform> spawn(i_SpawnRect);
    engine::Ref<engine::RectTransform> target(i_TargetRect);
    engine::Ref<engine::RectTransform> parent(i_Parent);
    // With a delay of 0.1 seconds, three coins leave at 0, 0.1 and 0.2.
    for (int i = 0; i < i_Flight->Launches(); ++i) {
        // Staggered on game time, each launch reading the configuration afresh.
        platform::TweenManager::Of(scene()).DelayedCall(
            m_HUDVars().CoinUIAnimData.DelayBetweenCoins * static_cast<float>(i),
            [self, flight = i_Flight, spawn, target, parent] {
                if (HUDManagerBase* hud = self.Get()) hud->Launch(flight, spawn.Get(), target.Get(), parent.Get());
            },
            false);
    }
}

// Shared by the coin that arrives and the coin that could not fly, so both pay by the same rule.
void HUDManagerBase::Credit(CoinFlight& i_Flight) {
    const int credit = i_Flight.Land();
    if (i_Flight.PaysPendingReward()) {
        StorageManager::LandPendingReward(credit);
    } else {
        StorageManager::AddPlayerMoney(credit);
    }
}

void HUDManagerBase::Launch(const std::shared_ptr<CoinFlight>& i_Flight, engine::RectTransform* i_Spawn,
                            engine::RectTransform* i_Target, engine::RectTransform* i_Parent) {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* coin = pools ? pools->Dequeue(ePoolType::CoinUI) : nullptr;
    CoinLerpAnim* anim = coin ? coin->GetComponent<CoinLerpAnim>() : nullptr;
    // Taken when there is no pool, no coin, no animation on the coin or no target left.
    if (!anim || !i_Target) {
        // A coin that cannot fly still pays, so the reward is never lost.
        Credit(*i_Flight);
        if (coin && pools) pools->Queue(ePoolType::CoinUI, coin);
        i_Flight->CallBackIfDone();
        return;
    }
    m_DummyCoinLerpAnim = anim;
    // Entered before Animate starts, since ReceiveCoins ignores a coin it cannot find here.
    m_Flights[anim] = i_Flight;
    engine::RectTransform* parent = i_Parent ? i_Parent : i_Target;
    coin->transform().SetParent(&parent->transform(), true);
    if (engine::RectTransform* rect = anim->rectNode.Get()) rect->ForceUpdate();
    engine::Ref<HUDManagerBase> self(this);
    anim->Animate(i_Spawn, i_Target, m_HUDVars().CoinUIAnimData.AnimData, [self](SpriteLerpAnim* i_Arrived) {
        if (HUDManagerBase* hud = self.Get()) hud->ReceiveCoins(i_Arrived);
    });
}

void HUDManagerBase::ReceiveCoins(SpriteLerpAnim* i_CoinAnimated) {
    if (!i_CoinAnimated) return;
    const auto found = m_Flights.find(i_CoinAnimated);
    if (found == m_Flights.end()) return;
    // Copied out, because erasing the entry may drop the last other reference to the flight.
    const std::shared_ptr<CoinFlight> flight = found->second;
    // Erased before the credit, so a repeated arrival of the same coin pays nothing, and before
    // the coin is pooled, so its next launch starts with no old entry.
    m_Flights.erase(found);
    Credit(*flight);
    if (PoolManager* pools = PoolManager::Instance()) pools->Queue(ePoolType::CoinUI, &i_CoinAnimated->gameObject());
    m_FullAmountCoinsToReceive = flight->Remaining();
    // Comes last, so that the callback finds this coin already credited and back in the pool.
    flight->CallBackIfDone();
}

}  // namespace CopperleafSDK
