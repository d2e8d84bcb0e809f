#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/shop/ShopItemData.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One cell of the shop's item grid: the item's picture on its rarity's colours, its name, rarity
// and level, the lock, the tick on the equipped item, the cursor's own highlight, and what an
// item still to be bought costs (coins, watched videos). A press puts the shop's cursor on its
// item. Elements that are not set are skipped.
class ShopItemThumbnail : public engine::Component {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_ItemSprite;
    engine::Ref<engine::Image> m_ItemBackground;
    engine::Ref<engine::Text> m_ItemNameText;
    engine::Ref<engine::Text> m_ItemRarityText;
    engine::Ref<engine::Text> m_RequiredLevelText;
    // The tick: shown on the equipped item.
    engine::Ref<engine::GameObject> m_Selected;
    engine::Ref<engine::GameObject> m_Locked;
    engine::Ref<engine::GameObject> m_RequiredLevel;
    // Shown on the item under the shop's cursor.
    engine::Ref<engine::GameObject> m_Cursor;
    // The price in coins and the watched/required videos, shown while the item can be bought.
    engine::Ref<engine::GameObject> m_Price;
    engine::Ref<engine::Text> m_PriceText;
    engine::Ref<engine::GameObject> m_Videos;
    engine::Ref<engine::Text> m_VideosText;

    void SetItem(const CopperleafSDK::Shop::ShopItemData& i_DisplayItem);
    const CopperleafSDK::Shop::ShopItemData& DisplayItem() const { return m_DisplayItem; }
    void InitializeThumbnail();
    void OnClicked();

    // The atlas sprite of an item's picture: its own Sprite when set, else the one rendered from
    // its model at start-up.
    static std::string SpriteName(const CopperleafSDK::Shop::ShopItemData& i_Item);

    static constexpr float k_CursorScale = 1.05f;
    static constexpr float k_ScaleTime = 0.2f;
    static constexpr float k_CostSpread = 72.0f;  // canvas units from the middle

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CopperleafSDK::Shop::ShopItemData m_DisplayItem;

    static void PlaceAcross(engine::GameObject* i_Object, float i_X);
};
