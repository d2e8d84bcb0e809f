#pragma once

#include "engine/core/Math.h"

namespace CopperleafSDK::Shop {

// Holds the shop's two colour records.
class ShopColors {
public:
    // A tab's palette: the screen's backgrounds and the tab icons take it when the tab shows.
    struct TypeRelatedColors {
        engine::Color MainColor{0.0f, 0.0f, 1.0f, 1.0f};
        engine::Color SecondaryColor{0.0f, 1.0f, 1.0f, 1.0f};
        engine::Color NormalyWhite{1.0f, 1.0f, 1.0f, 1.0f};

        template <class V>
        void Visit(V& v) {
            v("MainColor", MainColor);
            v("SecondaryColor", SecondaryColor);
            v("NormalyWhite", NormalyWhite);
        }
    };

    // A rarity's thumbnail colours: the cell's background, the rarity text, the picture's tint.
    struct RarityRelatedColors {
        engine::Color BackgroundColor{0.0f, 0.0f, 1.0f, 1.0f};
        engine::Color TextColor{0.0f, 1.0f, 1.0f, 1.0f};
        engine::Color SelectedTeint{1.0f, 1.0f, 1.0f, 1.0f};

        template <class V>
        void Visit(V& v) {
            v("BackgroundColor", BackgroundColor);
            v("TextColor", TextColor);
            v("SelectedTeint", SelectedTeint);
        }
    };
};

using TypeRelatedColors = ShopColors::TypeRelatedColors;
using RarityRelatedColors = ShopColors::RarityRelatedColors;

}  // namespace CopperleafSDK::Shop
