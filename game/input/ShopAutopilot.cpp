/*
 * Works the shop one button at a time, judging anew on each call from what the shop shows now.
 * Next first settles the last buy, then picks the item to want and returns the press that brings
 * it closer: tab, cell or buy button. A step that finds no way on returns the close button. Choose
 * puts a limit on the presses around it.
 */
#include "game/input/ShopAutopilot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopTab.h"
#include "framework/storage/StorageManager.h"
#include "game/screens/Screen_Shop.h"

#include <optional>

using CopperleafSDK::Shop::ShopItemData;
using CopperleafSDK::Shop::ShopManager;

namespace {

bool CanPress(const engine::Button* i_Button) {
    return i_Button && i_Button->IsActiveAndEnabled() && i_Button->IsInteractable();
}

std::optional<ShopItemData> CheapestAffordable() {
    const CopperleafSDK::Shop::ShopVariablesEditor& catalogue = CopperleafSDK::GameConfig::OrDefaults().Shop;
    const int money = CopperleafSDK::StorageManager::PlayerMoney();
    std::optional<ShopItemData> cheapest;
    for (const auto& [type, list] : catalogue.ShopItemsLists.ItemLists) {
        for (const ShopItemData& item : list.ItemDataList) {
            if (!item.UnlockMoney || item.RequiredMoney > money || item.IsLocked() || item.IsOwned()) continue;
            // Strictly less, so the first of two equal prices stays. With 500 coins and open items
            // at 600, 300, 200 and 200, the third is taken.
            if (!cheapest || item.RequiredMoney < cheapest->RequiredMoney) cheapest = item;
        }
    }
    return cheapest;
}

}  // namespace

engine::Button* ShopAutopilot::Choose(Screen_Shop& i_Shop) {
    ShopManager* shop = i_Shop.gameObject().GetComponent<ShopManager>();
    if (!shop) return nullptr;
    engine::Button* choice = Next(i_Shop, *shop);
    // A press that changes nothing would hold the run in the shop for good.
    if (choice != shop->m_CloseButton.Get() && ++m_Presses > k_MaxPressesPerVisit) choice = shop->m_CloseButton.Get();
    // Closing, chosen or forced, starts the count again for the next visit. Presses 1 to 40 go
    // through; the 41st becomes the close button.
    if (choice == shop->m_CloseButton.Get()) m_Presses = 0;
    return choice;
}

engine::Button* ShopAutopilot::Next(Screen_Shop& i_Shop, CopperleafSDK::Shop::ShopManager& i_Manager) {
    ShopManager* shop = &i_Manager;
    // The last buy counts once the selected item is the one pressed for and is owned. The note is
    // cleared either way, so a buy that failed is not recorded and one that worked is not recorded
    // twice.
    if (!m_Buying.empty()) {
        const std::optional<ShopItemData> owned = [&]() -> std::optional<ShopItemData> {
            const ShopItemData& cursor = shop->SelectedItem();
            return cursor.Identifier() == m_Buying && cursor.IsOwned() ? std::optional(cursor) : std::nullopt;
        }();
        if (owned) m_Purchases.push_back({m_Buying, m_BuyingPrice});
        m_Buying.clear();
    }
    const std::optional<ShopItemData> wanted = CheapestAffordable();
    if (!wanted) return shop->m_CloseButton.Get();
    if (shop->SelectedTab != wanted->ItemType) {
        // A tab press ends this call; a later call gets past this test once SelectedTab has
        // changed.
        for (ShopTab* tab : i_Shop.gameObject().GetComponentsInChildren<ShopTab>()) {
            if (tab->m_TabType() == wanted->ItemType) return tab->m_TabButton.Get();
        }
        return shop->m_CloseButton.Get();
    }
    if (!(shop->SelectedItem() == *wanted)) {
        for (const engine::Ref<ShopItemThumbnail>& cell : shop->m_Thumbnails) {
            if (cell && cell->gameObject().ActiveInHierarchy() && cell->DisplayItem() == *wanted) {
                return cell->m_Button.Get();
            }
        }
        return shop->m_CloseButton.Get();
    }
    if (!CanPress(shop->m_CoinBuyButton.Get())) return shop->m_CloseButton.Get();
    // Noted before the press, because once the item is owned CheapestAffordable passes over it and
    // its price is no longer at hand.
    m_Buying = wanted->Identifier();
    m_BuyingPrice = wanted->RequiredMoney;
    return shop->m_CoinBuyButton.Get();
}
