#pragma once

#include "engine/core/Math.h"

class Screen_Shop;

// Fills the shop screen's panel in code: the tab bar (a tab per catalogue type, in item-type
// order), the grid of item cells, the action area (buy with coins, watch a video, equip, the
// equipped marker, the unlock-at-level panel) and the bar behind the close button, with the
// shop manager on the screen so that it refreshes each time the screen shows. The close button
// becomes the shop's: closing unpauses, goes back to the welcome screen and tells the fighter.
class ShopScreenBuilder {
public:
    static constexpr int k_Columns = 3;
    static constexpr int k_Rows = 2;
    // Behind a cell's rarity and its price: dark enough for light text on any rarity.
    static constexpr engine::Color kPillColour{0.1f, 0.1f, 0.18f, 0.88f};

    static void Build(Screen_Shop& i_Screen);
};
