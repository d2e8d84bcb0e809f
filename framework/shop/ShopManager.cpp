#include "framework/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace CopperleafSDK::Shop {

namespace {

const ShopVariablesEditor& Catalogue() { return GameConfig::OrDefaults().Shop; }

// The managers below are found, never made: a shop alone in a test world has none.
AdsManager* Ads() { return AdsManager::IsInstanceNull() ? nullptr : AdsManager::Instance(); }

}  // namespace

const std::vector<ShopItemData>& ShopManager::m_TabItems() const { return Catalogue().GetItemList(SelectedTab); }

const TypeRelatedColors& ShopManager::TypeColors() const { return Catalogue().GetItemTypeData(SelectedTab).TypeColors; }

const ShopItemData& ShopManager::SelectedItem() {
    if (!m_SelectedItem || m_SelectedItem->ItemType != SelectedTab) {
        m_SelectedItem = Catalogue().GetSelectedItem(SelectedTab);
    }
    return *m_SelectedItem;
}

void ShopManager::OnEnable() {
    // The backgrounds wear the visible tab's palette from the start.
    const TypeRelatedColors& colors = TypeColors();
    m_Backgrounds = {colors.MainColor, colors.SecondaryColor, colors.MainColor, colors.MainColor};
    UpdateItemList();
    UpdateButtons();
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(this, &ShopManager::UpdateButtons);
}

void ShopManager::OnDisable() {
    Singleton<ShopManager>::OnDisable();
    AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(this, &ShopManager::UpdateButtons);
}

void ShopManager::UpdateItemList() {
    const std::vector<ShopItemData>& items = m_TabItems();
    for (std::size_t i = 0; i < m_Thumbnails.size(); ++i) {
        ShopItemThumbnail* cell = m_Thumbnails[i].Get();
        if (!cell) continue;
        // Items beyond the number of cells are not shown.
        const bool shown = i < items.size();
        cell->gameObject().SetActive(shown);
        if (!shown) continue;
        cell->m_DisplayItem = items[i];
        cell->InitializeThumbnail();
    }
}

void ShopManager::UpdateButtons() {
    const ShopItemData& item = SelectedItem();
    ShopButtonsState buttons;
    if (item.IsLocked()) {
        buttons.UnlockAtShown = true;
        buttons.UnlockText = "UNLOCK AT LEVEL " + std::to_string(item.RequiredLevel);
    } else if (item.IsOwned()) {
        buttons.IsEquipedShown = item.IsSelected();
        buttons.EquipShown = !buttons.IsEquipedShown;
    } else {
        buttons.RVBuyShown = item.UnlockAds;
        buttons.CoinBuyShown = item.UnlockMoney;
    }
    buttons.RequiredCoinText = std::to_string(item.RequiredMoney);
    buttons.RequiredRVText = std::to_string(item.WatchedAds()) + "/" + std::to_string(item.RequiredAds);
    buttons.CoinBuyInteractable = StorageManager::PlayerMoney() >= item.RequiredMoney;
    const AdsManager* ads = Ads();
    buttons.RVBuyInteractable = ads && ads->IsRewardVideoLoaded();
    m_Buttons = buttons;
}

void ShopManager::ChangeSelection(const ShopItemData& i_Selected) {
    m_SelectedItem = i_Selected;
    UpdateItemList();
    UpdateButtons();
    OnSelectionChanged.Raise();
}

void ShopManager::ChangeTab(eItemType i_Type) {
    if (i_Type == SelectedTab) return;
    SelectedTab = i_Type;
    m_SelectedItem = SelectedItem();
    UpdateItemList();
    UpdateButtons();
    ColorTweening();
    OnTabChanged.Raise();
}

void ShopManager::ColorTweening() {
    const TypeRelatedColors& colors = TypeColors();
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    const platform::TweenTarget target(*this);
    tweens.KillTweensOf(target);
    auto tweenTo = [&](engine::Color BackgroundColors::*i_Field, const engine::Color& i_End) {
        // The tween dies with the manager, so it may hold the manager itself.
        tweens
            .To([this, i_Field] { return m_Backgrounds.*i_Field; },
                [this, i_Field](const engine::Vector4& i_Value) { m_Backgrounds.*i_Field = i_Value; }, i_End,
                k_ColorTweenTime)
            .SetTarget(target);
    };
    tweenTo(&BackgroundColors::NavBar, colors.MainColor);
    tweenTo(&BackgroundColors::ContentBg, colors.SecondaryColor);
    tweenTo(&BackgroundColors::ButtonsBg, colors.MainColor);
    tweenTo(&BackgroundColors::ExitBg, colors.MainColor);
}

void ShopManager::CoinBuyItem() {
    const ShopItemData item = SelectedItem();
    const int money = StorageManager::PlayerMoney();
    if (money < item.RequiredMoney) return;
    StorageManager::SetPlayerMoney(money - item.RequiredMoney);
    item.SetOwned();
    item.SelectItem();
    if (!AnalyticsManager::IsInstanceNull()) {
        AnalyticsManager::Instance()->LogAnalyticsEvent(eAnalyticsEvents::Item_Purchased,
                                                        static_cast<float>(item.RequiredMoney));
    }
    UpdateItemList();
    UpdateButtons();
}

void ShopManager::RVBuyItem() {
    AdsManager* ads = Ads();
    if (!ads) return;
    // The cursor may move while the video plays: the reward goes to the item under it then.
    engine::Ref<ShopManager> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (ShopManager* shop = self.Get()) shop->SelectedItem().OnAdWatched();
        },
        [] {}, k_UnlockPlacement);
}

void ShopManager::EquipItem() {
    SelectedItem().SelectItem();
    UpdateButtons();
}

void ShopManager::CloseShop() {
    if (!GameManager::IsInstanceNull()) GameManager::Instance()->UnPauseGame();
    OnShopClosed.Raise();
}

}  // namespace CopperleafSDK::Shop
