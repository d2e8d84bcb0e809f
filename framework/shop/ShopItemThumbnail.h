#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/shop/ShopItemData.h"

#include <string>

namespace engine {
class GameObject;
}

// One cell of the shop's item grid: the item's picture on its rarity's colours, its name, rarity
// and level, the cursor mark and the lock. A press puts the shop's cursor on its item.
class ShopItemThumbnail : public engine::Component {
public:
    // What the cell shows besides its marks; the screen's widgets follow it.
    struct Look {
        std::string Sprite;
        engine::Color SpriteColor{1.0f};
        engine::Color BackgroundColor{1.0f};
        std::string ItemNameText;
        std::string ItemRarityText;
        engine::Color ItemRarityColor{1.0f};
        std::string RequiredLevelText;
    };

    CopperleafSDK::Shop::ShopItemData m_DisplayItem;
    engine::Ref<engine::GameObject> m_Selected;
    engine::Ref<engine::GameObject> m_Locked;
    engine::Ref<engine::GameObject> m_RequiredLevel;

    void SetItem(const CopperleafSDK::Shop::ShopItemData& i_DisplayItem);
    void InitializeThumbnail();
    void OnClicked();

    const Look& CurrentLook() const { return m_Look; }

    static constexpr float k_CursorScale = 1.05f;
    static constexpr float k_ScaleTime = 0.2f;

private:
    Look m_Look;
};
