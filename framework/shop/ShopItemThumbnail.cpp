/*
 * Paints one grid cell from the item held in m_DisplayItem and reports presses back to the shop.
 * Data arrives through SetItem, or is written to m_DisplayItem and followed by
 * InitializeThumbnail, as ShopManager::UpdateItemList does. A press only hands the item to
 * ChangeSelection; the cursor mark changes when the shop repaints its cells in answer.
 */
#include "framework/shop/ShopItemThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    // An empty Sprite falls back to a name built from the identifier: "X" gives "Shop_X".
    return i_Item.Sprite.empty() ? "Shop_" + i_Item.Identifier() : i_Item.Sprite;
}

void ShopItemThumbnail::SetItem(const ShopItemData& i_DisplayItem) {
    m_DisplayItem = i_DisplayItem;
    InitializeThumbnail();
}

void ShopItemThumbnail::InitializeThumbnail() {
    if (engine::Image* picture = m_ItemSprite.Get()) {
        picture->SetSprite(engine::UIAtlas::Main().FindSprite(SpriteName(m_DisplayItem)));
    }
    ShopManager* shop = ShopManager::Instance();
    // Without a shop the test short-circuits to false, so the cell is painted unmarked and at
    // normal scale.
    const bool isCursor = shop && shop->SelectedItem() == m_DisplayItem;
    if (m_Selected) m_Selected->SetActive(isCursor);
    // A repaint can come within the 0.2 s of the previous scale tween. Ending that one first keeps
    // two tweens from pulling the scale toward 1.05 and 1.0 at once.
    platform::KillTweensOf(transform());
    if (isCursor) {
        platform::ScaleTo(transform(), k_CursorScale, k_ScaleTime).SetEase(platform::Ease::InOutBack);
    } else {
        platform::ScaleTo(transform(), 1.0f, k_ScaleTime);
    }
    const bool locked = m_DisplayItem.IsLocked();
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
