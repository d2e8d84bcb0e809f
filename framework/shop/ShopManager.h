#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/shop/ShopButtonsState.h"
#include "framework/shop/ShopColors.h"
#include "framework/shop/ShopItemData.h"

#include <optional>
#include <vector>

class ShopItemThumbnail;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace CopperleafSDK::Shop {

using ShopEvent = engine::Event<>;

// The shop screen's logic: the visible tab, the item under the cursor, the grid of cells and the
// buy, video and equip actions. Its refresh runs each time it is activated (with its screen).
// The cursor and the tab survive closing and reopening; ownership and equipment are stored at
// once through the catalogue. Screen elements that are not set are skipped.
class ShopManager : public Singleton<ShopManager> {
public:
    static inline ShopEvent OnTabChanged;
    static inline ShopEvent OnSelectionChanged;
    static inline ShopEvent OnShopClosed;
    // An item became the player's: bought with coins, or its last video watched.
    static inline ShopEvent OnItemPurchased;

    static constexpr const char* k_UnlockPlacement = "Shop_Unlock";
    static constexpr float k_ColorTweenTime = 0.2f;

    engine::Ref<engine::Image> m_NavBarImage;
    engine::Ref<engine::Image> m_ContentBgImage;
    engine::Ref<engine::Image> m_ButtonsBgImage;
    engine::Ref<engine::Image> m_ExitBgImage;
    eItemType SelectedTab = eItemType::Outfit;
    std::vector<engine::Ref<::ShopItemThumbnail>> m_Thumbnails;  // the grid, in display order
    engine::Ref<engine::Button> m_CoinBuyButton;
    engine::Ref<engine::Button> m_RVBuyButton;
    engine::Ref<engine::Button> m_EquipButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_UnlockText;
    engine::Ref<engine::Text> m_RequiredCoinText;
    engine::Ref<engine::Text> m_RequiredRVText;
    engine::Ref<engine::GameObject> m_UnlockAt;
    engine::Ref<engine::GameObject> m_IsEquiped;

    const std::vector<ShopItemData>& m_TabItems() const;
    const TypeRelatedColors& TypeColors() const;
    // The item under the cursor; it always belongs to the visible tab, falling back to the
    // tab's equipped item.
    const ShopItemData& SelectedItem();

    void ChangeTab(eItemType i_Type);
    void ChangeSelection(const ShopItemData& i_Selected);

    void UpdateItemList();
    void UpdateButtons();
    void ColorTweening();

    void CoinBuyItem();
    void RVBuyItem();
    void EquipItem();
    void CloseShop();

    // What UpdateButtons last showed.
    const ShopButtonsState& Buttons() const { return m_Buttons; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<ShopItemData> m_SelectedItem;
    ShopButtonsState m_Buttons;

private:
    void ShowButtons() const;
};

}  // namespace CopperleafSDK::Shop
