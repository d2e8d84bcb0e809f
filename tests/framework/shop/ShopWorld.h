/*
 * Builds a complete shop in a test scene, so that shop tests can press its widgets and read the
 * result off its cells. SetUp replaces the item lists in GameConfig and clears the static shop
 * events; a test then calls OpenShop, which creates the widgets, wires them into the shop, its
 * tabs and its cells, and only then activates the shop. From there ShownNames and MarkedNames turn
 * the state of the cells into lists of item names that are easy to compare. The events belong to
 * the classes and not to a shop object, so they are cleared on both sides of a test.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopTab.h"
#include "framework/storage/StorageManager.h"
#include "tests/framework/ads/AdsManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brawl_tests {

// A shop over a small catalogue of its own, with its widgets, a tab per listed type and a grid of
// a given number of cells, on top of the ads fixture (whose network StartAds brings up).
// Outfits: 0 Boxer (free), 1 Robot (400 coins), 2 Knight (900 coins, level 5), 3 Ninja (3
// videos), 4 Clown (both), 5 Plain (no way in). Fists: 0 Glove, 1 Claw (250 coins).
class ShopWorld : public AdsManagerFixture {
protected:
    using ShopItemData = CopperleafSDK::Shop::ShopItemData;
    using ShopManager = CopperleafSDK::Shop::ShopManager;

    void SetUp() override {
        AdsManagerFixture::SetUp();
        ClearShopEvents();
        // GameConfig::Instance() is dereferenced without a null check, so a config has to exist
        // once the base set-up has returned.
        CopperleafSDK::Shop::ShopVariablesEditor& shop = CopperleafSDK::GameConfig::Instance()->Shop;
        // Emptying the lists first leaves Outfit and Fist as the only types with a list.
        shop.ShopItemsLists.ItemLists.Clear();
        auto& outfits = shop.ShopItemsLists.ItemLists[eItemType::Outfit];
        outfits.TypeColors.MainColor = {0.2f, 0.5f, 1.0f, 1.0f};
        outfits.TypeColors.SecondaryColor = {0.7f, 0.8f, 1.0f, 1.0f};
        // Each Index equals the position in the list, which Catalogued relies on. Knight and Clown
        // have both ways in: Knight takes 2 videos or 900 coins, Clown 5 videos or 1800 coins.
        outfits.ItemDataList = {
            Item(0, "Boxer", eItemType::Outfit, false, 0, false, 0, 0),
            Item(1, "Robot", eItemType::Outfit, false, 0, true, 400, 0),
            Item(2, "Knight", eItemType::Outfit, true, 2, true, 900, 5),
            Item(3, "Ninja", eItemType::Outfit, true, 3, false, 0, 0),
            Item(4, "Clown", eItemType::Outfit, true, 5, true, 1800, 0),
            Item(5, "Plain", eItemType::Outfit, false, 0, false, 0, 0),
        };
        // This adds a second entry to the container that outfits refers into. That reference is
        // not used past this point, so nothing depends on it surviving the insertion.
        auto& fists = shop.ShopItemsLists.ItemLists[eItemType::Fist];
        fists.TypeColors.MainColor = {1.0f, 0.6f, 0.3f, 1.0f};
        fists.TypeColors.SecondaryColor = {1.0f, 0.8f, 0.7f, 1.0f};
        fists.ItemDataList = {
            Item(0, "Glove", eItemType::Fist, false, 0, false, 0, 0),
            Item(1, "Claw", eItemType::Fist, false, 0, true, 250, 0),
        };
    }
    void TearDown() override {
        // Handlers go before the base fixture is taken down. One left on a static event would
        // still be called in the next test, when its target may be gone.
        ClearShopEvents();
        // The money event belongs to StorageManager and is not covered by ClearShopEvents, so it
        // needs its own line.
        CopperleafSDK::StorageManager::OnMoneyAmountChanged.Clear();
        AdsManagerFixture::TearDown();
    }
    static void ClearShopEvents() {
        ShopManager::OnTabChanged.Clear();
        ShopManager::OnSelectionChanged.Clear();
        ShopManager::OnShopClosed.Clear();
    }

    // Takes the video pair before the coin pair. Flag and amount are stored as given and not
    // checked against each other, so a call has to keep them consistent itself.
    static ShopItemData Item(int i_Index, const char* i_Name, eItemType i_Type, bool i_Ads, int i_RequiredAds,
                             bool i_Money, int i_RequiredMoney, int i_RequiredLevel) {
        ShopItemData item;
        item.Index = i_Index;
        item.Name = i_Name;
        item.ItemType = i_Type;
        item.UnlockAds = i_Ads;
        item.RequiredAds = i_RequiredAds;
        item.UnlockMoney = i_Money;
        item.RequiredMoney = i_RequiredMoney;
        item.RequiredLevel = i_RequiredLevel;
        return item;
    }
    const ShopItemData& Catalogued(eItemType i_Type, int i_Index) {
        return CopperleafSDK::GameConfig::Instance()->Shop.GetItemList(i_Type)[static_cast<std::size_t>(i_Index)];
    }

    template <class T>
    T* Widget(engine::GameObject& i_Parent, const std::string& i_Name) {
        // The RectTransform goes on before T. The component is returned instead of the object
        // because that is what the shop's fields take; gameObject() leads back to the object.
        engine::GameObject* object = scene.CreateGameObject(i_Name, &i_Parent.transform());
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<T>();
    }
    // Puts the button on the same object as an image, so one child serves as both its face and its
    // press target.
    engine::Button* PressableWidget(engine::GameObject& i_Parent, const std::string& i_Name) {
        engine::Image* face = Widget<engine::Image>(i_Parent, i_Name);
        return face->gameObject().AddComponent<engine::Button>();
    }

    // The shop comes up (and refreshes) once its widgets, tabs and cells are in place.
    ShopManager& OpenShop(int i_Cells) {
        engine::GameObject* object = scene.CreateGameObject("Shop");
        // Everything below is created under this inactive object. If it were active, the shop
        // could start at AddComponent, while its widget fields are still unset.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        shop = object->AddComponent<ShopManager>();
        shop->m_NavBarImage = Widget<engine::Image>(*object, "NavBar");
        shop->m_ContentBgImage = Widget<engine::Image>(*object, "ContentBg");
        shop->m_ButtonsBgImage = Widget<engine::Image>(*object, "ButtonsBg");
        shop->m_ExitBgImage = Widget<engine::Image>(*object, "ExitBg");
        shop->m_CoinBuyButton = PressableWidget(*object, "CoinBuy");
        shop->m_RVBuyButton = PressableWidget(*object, "RVBuy");
        shop->m_EquipButton = PressableWidget(*object, "Equip");
        shop->m_CloseButton = PressableWidget(*object, "Close");
        shop->m_UnlockText = Widget<engine::Text>(*object, "UnlockText");
        shop->m_RequiredCoinText = Widget<engine::Text>(*object, "RequiredCoin");
        shop->m_RequiredRVText = Widget<engine::Text>(*object, "RequiredRV");
        shop->m_UnlockAt = scene.CreateGameObject("UnlockAt", &object->transform());
        shop->m_IsEquiped = scene.CreateGameObject("IsEquiped", &object->transform());

        engine::GameObject* tabBar = scene.CreateGameObject("Tabs", &object->transform());
        // Two tabs, in the order in which SetUp adds the lists, so tabs[0] is OutfitTab and
        // tabs[1] is FistTab. No item type is set on them here.
        for (const char* name : {"OutfitTab", "FistTab"}) {
            engine::GameObject* tabObject = scene.CreateGameObject(name, &tabBar->transform());
            tabObject->AddComponent<engine::RectTransform>();
            auto* tab = tabObject->AddComponent<ShopTab>();
            tab->m_TabButton = PressableWidget(*tabObject, "Button");
            tab->m_TabIcon = Widget<engine::Image>(*tabObject, "Icon");
            tab->m_IsSelectedRect = Widget<engine::RectTransform>(*tabObject, "Indicator");
            // Starts hidden, so an indicator that a test finds showing was switched on after the
            // wiring.
            tab->m_IsSelectedRect->gameObject().SetActive(false);
            tab->m_IsSelectedRectON = Widget<engine::RectTransform>(*tabObject, "On");
            // The two rects are given different anchors so that a test can tell which one the
            // indicator took: On runs from 0 to 1 in x, while Off has both ends at 0.5 and so no
            // width between its anchors.
            tab->m_IsSelectedRectON->SetAnchors({0.0f, 0.0f}, {1.0f, 0.1f});
            tab->m_IsSelectedRectOFF = Widget<engine::RectTransform>(*tabObject, "Off");
            tab->m_IsSelectedRectOFF->SetAnchors({0.5f, 0.0f}, {0.5f, 0.1f});
            tabs.push_back(tab);
        }

        // The number of cells is independent of the catalogue: against the six outfits, 8 cells
        // leave two spare and 4 are two short.
        for (int i = 0; i < i_Cells; ++i) {
            engine::GameObject* cellObject = scene.CreateGameObject("Cell " + std::to_string(i), &object->transform());
            cellObject->AddComponent<engine::RectTransform>();
            auto* cell = cellObject->AddComponent<ShopItemThumbnail>();
            cell->m_Button = PressableWidget(*cellObject, "Button");
            cell->m_ItemBackground = Widget<engine::Image>(*cellObject, "Background");
            cell->m_ItemSprite = Widget<engine::Image>(*cellObject, "Picture");
            cell->m_ItemNameText = Widget<engine::Text>(*cellObject, "Name");
            cell->m_ItemRarityText = Widget<engine::Text>(*cellObject, "Rarity");
            cell->m_RequiredLevelText = Widget<engine::Text>(*cellObject, "Level");
            cell->m_Selected = scene.CreateGameObject("Selected", &cellObject->transform());
            cell->m_Cursor = scene.CreateGameObject("Cursor", &cellObject->transform());
            cell->m_Locked = scene.CreateGameObject("Locked", &cellObject->transform());
            cell->m_RequiredLevel = scene.CreateGameObject("RequiredLevel", &cellObject->transform());
            // The shop and the fixture get the same cells in the same order, so cells[i] is the
            // thumbnail the shop was given as number i.
            shop->m_Thumbnails.emplace_back(cell);
            cells.push_back(cell);
        }
        // Has to stay last: a widget or cell wired after this would miss the shop's first refresh.
        object->SetActive(true);
        return *shop;
    }

    // The names on the cells that show, in order.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const ShopItemThumbnail* cell : cells) {
            // A cell that is switched off is skipped before its item is asked for, so what it last
            // displayed cannot slip into the list.
            if (cell->gameObject().ActiveSelf()) names.push_back(cell->DisplayItem().Name);
        }
        return names;
    }
    // The cells whose cursor mark is up.
    // The cells that show their tick (the worn item), or with i_Cursor their cursor highlight.
    std::vector<std::string> MarkedNames(bool i_Cursor = false) const {
        std::vector<std::string> names;
        for (const ShopItemThumbnail* cell : cells) {
            const engine::GameObject* mark = i_Cursor ? cell->m_Cursor.Get() : cell->m_Selected.Get();
            // Both the cell and its mark have to be up; a mark left on a hidden cell does not
            // count.
            if (cell->gameObject().ActiveSelf() && mark->ActiveSelf()) names.push_back(cell->DisplayItem().Name);
        }
        return names;
    }

    // Null until OpenShop has run. Calling OpenShop twice in one test would replace this pointer
    // but append to tabs and cells, which would then mix two shops.
    ShopManager* shop = nullptr;
    std::vector<ShopTab*> tabs;
    std::vector<ShopItemThumbnail*> cells;
};

}  // namespace brawl_tests
