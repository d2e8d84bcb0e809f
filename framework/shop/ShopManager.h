#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/shop/ShopButtonsState.h"
#include "framework/shop/ShopColors.h"
#include "framework/shop/ShopItemData.h"

#include <optional>
#include <vector>

class ShopItemThumbnail;

namespace CopperleafSDK::Shop {

using ShopEvent = engine::Event<>;

// The shop screen's logic: the visible tab, the item under the cursor, the grid of cells and the
// buy, video and equip actions. Its refresh runs each time it is activated (with its screen).
// The cursor and the tab survive closing and reopening; ownership and equipment are stored at
// once through the catalogue.
class ShopManager : public Singleton<ShopManager> {
public:
    static inline ShopEvent OnTabChanged;
    static inline ShopEvent OnSelectionChanged;
    static inline ShopEvent OnShopClosed;

    static constexpr const char* k_UnlockPlacement = "Shop_Unlock";

    eItemType SelectedTab = eItemType::Outfit;
    std::vector<engine::Ref<::ShopItemThumbnail>> m_Thumbnails;  // the grid, in display order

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

    // The screen's backgrounds, recoloured per tab; the screen's images follow them.
    struct BackgroundColors {
        engine::Color NavBar{1.0f};
        engine::Color ContentBg{1.0f};
        engine::Color ButtonsBg{1.0f};
        engine::Color ExitBg{1.0f};
    };

    const ShopButtonsState& Buttons() const { return m_Buttons; }
    const BackgroundColors& Backgrounds() const { return m_Backgrounds; }

    static constexpr float k_ColorTweenTime = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<ShopItemData> m_SelectedItem;
    ShopButtonsState m_Buttons;
    BackgroundColors m_Backgrounds;
};

}  // namespace CopperleafSDK::Shop
