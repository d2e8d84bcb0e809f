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
// and level, the cursor mark and the lock. A press puts the shop's cursor on its item. It shows
// no ownership mark. Elements that are not set are skipped.
class ShopItemThumbnail : public engine::Component {
public:
    engine::Ref<engine::Button> m_Button;
    CopperleafSDK::Shop::ShopItemData m_DisplayItem;
    engine::Ref<engine::Image> m_ItemSprite;
    engine::Ref<engine::Image> m_ItemBackground;
    engine::Ref<engine::Text> m_ItemNameText;
    engine::Ref<engine::Text> m_ItemRarityText;
    engine::Ref<engine::Text> m_RequiredLevelText;
    engine::Ref<engine::GameObject> m_Selected;
    engine::Ref<engine::GameObject> m_Locked;
    engine::Ref<engine::GameObject> m_RequiredLevel;

    void SetItem(const CopperleafSDK::Shop::ShopItemData& i_DisplayItem);
    void InitializeThumbnail();
    void OnClicked();

    // The atlas sprite of an item's picture: its own Sprite when set, else the one rendered from
    // its model at start-up.
    static std::string SpriteName(const CopperleafSDK::Shop::ShopItemData& i_Item);

    static constexpr float k_CursorScale = 1.05f;
    static constexpr float k_ScaleTime = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
