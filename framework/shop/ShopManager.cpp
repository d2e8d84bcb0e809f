/*
 * Runs the shop screen from three sources: the catalogue in GameConfig, the stored preferences
 * behind each item, and the cursor item kept in m_SelectedItem. UpdateItemList fills the grid
 * cells, and UpdateButtons works out the action area into m_Buttons, which ShowButtons copies to
 * the widgets. Moving the cursor, changing the tab and buying with coins share one order: change
 * the state, refresh the screen, then raise the event, so that listeners find the screen already
 * up to date.
 */
#include "framework/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceWriteGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "game/screens/MenuManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UITweens.h"

#include <string>

namespace CopperleafSDK::Shop {

namespace {

const ShopVariablesEditor& Catalogue() { return GameConfig::OrDefaults().Shop; }

}  // namespace

const std::vector<ShopItemData>& ShopManager::m_TabItems() const { return Catalogue().GetItemList(SelectedTab); }

const TypeRelatedColors& ShopManager::TypeColors() const { return Catalogue().GetItemTypeData(SelectedTab).TypeColors; }

// The kept item is replaced only when there is none or its type differs from SelectedTab; the
// tab's equipped item then becomes the cursor. The reference points into m_SelectedItem and so
// follows later cursor moves; CoinBuyItem and RVBuyItem take a copy to work on one fixed item.
const ShopItemData& ShopManager::SelectedItem() {
    if (!m_SelectedItem || m_SelectedItem->ItemType != SelectedTab) {
        m_SelectedItem = Catalogue().GetSelectedItem(SelectedTab);
    }
    return *m_SelectedItem;
}

void ShopManager::OnEnable() {
    if (engine::Button* button = m_CoinBuyButton.Get()) button->OnClick.Add(this, &ShopManager::CoinBuyItem);
    if (engine::Button* button = m_RVBuyButton.Get()) button->OnClick.Add(this, &ShopManager::RVBuyItem);
    if (engine::Button* button = m_EquipButton.Get()) button->OnClick.Add(this, &ShopManager::EquipItem);
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Add(this, &ShopManager::CloseShop);
    UpdateItemList();
    UpdateButtons();
    // Videos can become available or run out while the shop is open, and the video button must
    // follow.
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(this, &ShopManager::UpdateButtons);
}

void ShopManager::OnDisable() {
    Singleton<ShopManager>::OnDisable();
    // Only this shop's handlers: a button's own feedback stays subscribed.
    if (engine::Button* button = m_CoinBuyButton.Get()) button->OnClick.Remove(this, &ShopManager::CoinBuyItem);
    if (engine::Button* button = m_RVBuyButton.Get()) button->OnClick.Remove(this, &ShopManager::RVBuyItem);
    if (engine::Button* button = m_EquipButton.Get()) button->OnClick.Remove(this, &ShopManager::EquipItem);
    if (engine::Button* button = m_CloseButton.Get()) button->OnClick.Remove(this, &ShopManager::CloseShop);
    AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(this, &ShopManager::UpdateButtons);
}

void ShopManager::UpdateItemList() {
    const std::vector<ShopItemData>& items = m_TabItems();
    for (std::size_t i = 0; i < m_Thumbnails.size(); ++i) {
        ShopItemThumbnail* cell = m_Thumbnails[i].Get();
        // An unset cell still uses up its position: with cell 1 unset, item 1 is not shown and
        // item 2 stays in cell 2.
        if (!cell) continue;
        // Items beyond the number of cells are not shown.
        const bool shown = i < items.size();
        cell->gameObject().SetActive(shown);
        if (!shown) continue;
        cell->SetItem(items[i]);
    }
}

void ShopManager::UpdateButtons() {
    const ShopItemData& item = SelectedItem();
    ShopButtonsState buttons;
    // The order of the cases matters: the level lock comes before ownership, so an owned item
    // above the reached level shows the unlock panel and no equip button.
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
    // Exactly enough coins will do: 500 held against a price of 500 enables the button, 499 does
    // not.
    buttons.CoinBuyInteractable = StorageManager::PlayerMoney() >= item.RequiredMoney;
    // Found, never made: a shop alone in a test world has no ads.
    const AdsManager* ads = AdsManager::Existing();
    buttons.RVBuyInteractable = ads && ads->IsRewardVideoLoaded();
    m_Buttons = buttons;
    ShowButtons();
}

void ShopManager::ShowButtons() const {
    auto show = [](const engine::Ref<engine::Button>& i_Button, bool i_Shown, bool i_Interactable) {
        if (engine::Button* button = i_Button.Get()) {
            button->gameObject().SetActive(i_Shown);
            button->SetInteractable(i_Interactable);
        }
    };
    show(m_CoinBuyButton, m_Buttons.CoinBuyShown, m_Buttons.CoinBuyInteractable);
    show(m_RVBuyButton, m_Buttons.RVBuyShown, m_Buttons.RVBuyInteractable);
    show(m_EquipButton, m_Buttons.EquipShown, true);
    if (engine::GameObject* panel = m_UnlockAt.Get()) panel->SetActive(m_Buttons.UnlockAtShown);
    if (engine::GameObject* marker = m_IsEquiped.Get()) marker->SetActive(m_Buttons.IsEquipedShown);
    if (engine::Text* text = m_UnlockText.Get()) text->SetText(m_Buttons.UnlockText);
    if (engine::Text* text = m_RequiredCoinText.Get()) text->SetText(m_Buttons.RequiredCoinText);
    if (engine::Text* text = m_RequiredRVText.Get()) text->SetText(m_Buttons.RequiredRVText);
}

void ShopManager::ChangeSelection(const ShopItemData& i_Selected) {
    // The copy comes first because i_Selected may refer to a cell's own item, which UpdateItemList
    // overwrites.
    m_SelectedItem = i_Selected;
    UpdateItemList();
    UpdateButtons();
    OnSelectionChanged.Raise();
}

void ShopManager::ChangeTab(eItemType i_Type) {
    if (i_Type == SelectedTab) return;
    // The tab must change before SelectedItem is called: the old item's type then no longer
    // matches, which makes it fetch the new tab's equipped item.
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
    auto tweenTo = [&tweens](const engine::Ref<engine::Image>& i_Image, const engine::Color& i_End) {
        engine::Image* image = i_Image.Get();
        if (!image) return;
        // A quick second tab change would otherwise leave two tweens writing different colours to
        // one image.
        tweens.KillTweensOf(*image);
        platform::ColorTo(*image, i_End, k_ColorTweenTime);
    };
    tweenTo(m_NavBarImage, colors.MainColor);
    tweenTo(m_ContentBgImage, colors.SecondaryColor);
    tweenTo(m_ButtonsBgImage, colors.MainColor);
    tweenTo(m_ExitBgImage, colors.MainColor);
}

void ShopManager::CoinBuyItem() {
    const ShopItemData item = SelectedItem();
    const int money = StorageManager::PlayerMoney();
    // The price is checked here as well as in the button's state, since the method is public and
    // can be called directly. A negative price is refused because subtracting it would add money.
    if (item.RequiredMoney < 0 || money < item.RequiredMoney) return;
    {
        // Paid, owned and equipped in one commit: a kill part way must not take the money alone.
        engine::PreferenceWriteGroup purchase(engine::PlayerPrefs::Store());
        item.SetOwned();
        item.SelectItem();
        StorageManager::AddPlayerMoney(-static_cast<long long>(item.RequiredMoney));
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Existing()) {
        analytics->LogAnalyticsEvent(eAnalyticsEvents::Item_Purchased, static_cast<float>(item.RequiredMoney));
    }
    UpdateItemList();
    UpdateButtons();
    OnItemPurchased.Raise();
}

void ShopManager::RVBuyItem() {
    AdsManager* ads = AdsManager::Existing();
    if (!ads) return;
    // The cursor may move while the video plays: the reward goes to the item under it then.
    engine::Ref<ShopManager> self(this);
    ads->ShowRewardVideo(
        [self] {
            // The shop may be gone by the time the video ends; then nothing is counted.
            ShopManager* shop = self.Get();
            if (!shop) return;
            const ShopItemData item = shop->SelectedItem();
            // Ownership is read before and after the video is counted, so the event is raised only
            // for the video that completes the item: going from 2/3 to 3/3 raises it, a video for
            // an item already owned does not.
            const bool owned = item.IsOwned();
            item.OnAdWatched();
            if (!owned && item.IsOwned()) OnItemPurchased.Raise();
        },
        [] {}, k_UnlockPlacement);
}

void ShopManager::EquipItem() {
    SelectedItem().SelectItem();
    // The cells' tick moves to what is now worn.
    UpdateItemList();
    UpdateButtons();
}

// The listeners hear of the close once the game runs again and the welcome screen is back.
void ShopManager::CloseShop() {
    if (GameManager* flow = GameManager::Existing()) flow->UnPauseGame();
    if (MenuManager* menus = MenuManager::Existing()) menus->OpenWelcomeScreen();
    OnShopClosed.Raise();
}

}  // namespace CopperleafSDK::Shop
