#include "framework/shop/ShopItemThumbnail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopManager.h"
#include "platform/tween/TransformTweens.h"

using CopperleafSDK::Shop::ShopItemData;
using CopperleafSDK::Shop::ShopManager;

void ShopItemThumbnail::SetItem(const ShopItemData& i_DisplayItem) {
    m_DisplayItem = i_DisplayItem;
    InitializeThumbnail();
}

void ShopItemThumbnail::InitializeThumbnail() {
    ShopManager* shop = ShopManager::Instance();
    const bool isCursor = shop && shop->SelectedItem() == m_DisplayItem;
    m_Look.Sprite = m_DisplayItem.Sprite;
    if (m_Selected) m_Selected->SetActive(isCursor);
    platform::KillTweensOf(transform());
    if (isCursor) {
        platform::ScaleTo(transform(), k_CursorScale, k_ScaleTime).SetEase(platform::Ease::InOutBack);
    } else {
        platform::ScaleTo(transform(), 1.0f, k_ScaleTime);
    }
    const bool locked = m_DisplayItem.IsLocked();
    if (m_Locked) m_Locked->SetActive(locked);
    if (m_RequiredLevel) m_RequiredLevel->SetActive(locked);
    m_Look.ItemNameText = m_DisplayItem.Name;
    m_Look.RequiredLevelText = "LVL " + std::to_string(m_DisplayItem.RequiredLevel);
    const CopperleafSDK::Shop::RarityRelatedColors& colors =
        CopperleafSDK::GameConfig::OrDefaults().Shop.GetRarityColors(m_DisplayItem.ItemRarity);
    m_Look.ItemRarityText = ::ToString(m_DisplayItem.ItemRarity);
    m_Look.ItemRarityColor = colors.TextColor;
    m_Look.BackgroundColor = colors.BackgroundColor;
    m_Look.SpriteColor = colors.SelectedTeint;
}

void ShopItemThumbnail::OnClicked() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ChangeSelection(m_DisplayItem);
}
