/*
 * Draws one shop item into a grid cell and passes presses on to the shop manager. ShopManager
 * hands an item over through SetItem, which stores a copy and redraws the cell from it, the stored
 * preferences and the configured rarity colours. A press goes the other way, to
 * ShopManager::ChangeSelection, which refreshes the grid and so comes back here through SetItem.
 * The click handler is attached on enable and removed on disable.
 */
#include "framework/shop/ShopItemThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAtlas.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopManager.h"
#include "platform/tween/TransformTweens.h"

using CopperleafSDK::Shop::ShopItemData;
using CopperleafSDK::Shop::ShopManager;

void ShopItemThumbnail::OnEnable() {
    if (engine::Button* button = m_Button.Get()) button->OnClick.Add(this, &ShopItemThumbnail::OnClicked);
}

void ShopItemThumbnail::OnDisable() {
    if (engine::Button* button = m_Button.Get()) button->OnClick.Remove(this, &ShopItemThumbnail::OnClicked);
}

std::string ShopItemThumbnail::SpriteName(const ShopItemData& i_Item) {
    return i_Item.Sprite.empty() ? "Shop_" + i_Item.Identifier() : i_Item.Sprite;
}

void ShopItemThumbnail::SetItem(const ShopItemData& i_DisplayItem) {
    m_DisplayItem = i_DisplayItem;
    InitializeThumbnail();
}

// Only x changes; the element keeps the height it already has.
void ShopItemThumbnail::PlaceAcross(engine::GameObject* i_Object, float i_X) {
    engine::RectTransform* rect = i_Object ? i_Object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetAnchoredPosition(engine::Vector2(i_X, rect->AnchoredPosition().y));
}

void ShopItemThumbnail::InitializeThumbnail() {
    if (engine::Image* picture = m_ItemSprite.Get()) {
        picture->SetSprite(engine::UIAtlas::Main().FindSprite(SpriteName(m_DisplayItem)));
    }
    ShopManager* shop = ShopManager::Instance();
    // Items compare by Identifier, so the cell and the cursor may hold separate copies. Without a
    // shop, no cell is highlighted.
    const bool isCursor = shop && shop->SelectedItem() == m_DisplayItem;
    if (m_Selected) m_Selected->SetActive(m_DisplayItem.IsSelected());
    if (m_Cursor) m_Cursor->SetActive(isCursor);
    // A refresh can come while an earlier scale tween still runs; that one is stopped so that two
    // do not pull the scale towards different ends.
    platform::KillTweensOf(transform());
    if (isCursor) {
        platform::ScaleTo(transform(), k_CursorScale, k_ScaleTime).SetEase(platform::Ease::InOutBack);
    } else {
        platform::ScaleTo(transform(), 1.0f, k_ScaleTime);
    }
    const bool locked = m_DisplayItem.IsLocked();
    // A locked item shows no cost, whatever its unlock flags say. An unlocked item not yet owned
    // may show the price, the videos, both or neither.
    const bool forSale = !locked && !m_DisplayItem.IsOwned();
    const bool price = forSale && m_DisplayItem.UnlockMoney;
    const bool videos = forSale && m_DisplayItem.UnlockAds;
    // Side by side when both show, else the one in the middle.
    PlaceAcross(m_Price.Get(), price && videos ? -k_CostSpread : 0.0f);
    // With both shown, the price sits at -72 and the videos at 72; one alone sits at 0.
    PlaceAcross(m_Videos.Get(), price && videos ? k_CostSpread : 0.0f);
    if (m_Price) m_Price->SetActive(price);
    if (engine::Text* text = m_PriceText.Get()) text->SetText(std::to_string(m_DisplayItem.RequiredMoney));
    if (m_Videos) m_Videos->SetActive(videos);
    if (engine::Text* text = m_VideosText.Get()) {
        text->SetText(std::to_string(m_DisplayItem.WatchedAds()) + "/" + std::to_string(m_DisplayItem.RequiredAds));
    }
    if (m_Locked) m_Locked->SetActive(locked);
    if (m_RequiredLevel) m_RequiredLevel->SetActive(locked);
    if (engine::Text* text = m_ItemNameText.Get()) text->SetText(m_DisplayItem.Name);
    if (engine::Text* text = m_RequiredLevelText.Get()) text->SetText("LVL " + std::to_string(m_DisplayItem.RequiredLevel));
    const CopperleafSDK::Shop::RarityRelatedColors& colors =
        CopperleafSDK::GameConfig::OrDefaults().Shop.GetRarityColors(m_DisplayItem.ItemRarity);
    if (engine::Text* text = m_ItemRarityText.Get()) {
        text->SetText(::ToString(m_DisplayItem.ItemRarity));
        text->SetColor(colors.TextColor);
    }
    if (engine::Image* background = m_ItemBackground.Get()) background->SetColor(colors.BackgroundColor);
    if (engine::Image* picture = m_ItemSprite.Get()) picture->SetColor(colors.SelectedTeint);
}

void ShopItemThumbnail::OnClicked() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ChangeSelection(m_DisplayItem);
}
