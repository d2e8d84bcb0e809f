#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
}

class Screen_Shop;

namespace CopperleafSDK::Shop {
class ShopManager;
}

// What the screens' autopilot presses in the shop: the tab, then the cell, then the buy button
// of the cheapest item on sale that it can afford and that is unlocked (ties: the earlier type,
// then the earlier item); the close button once nothing more can be bought. It buys through the
// screen's buttons only, so a purchase is one a player could make, and notes what it bought.
class ShopAutopilot {
public:
    struct Purchase {
        std::string Identifier;
        int Price = 0;
    };

    // The button to press now; none when the shop has no such button.
    engine::Button* Choose(Screen_Shop& i_Shop);

    const std::vector<Purchase>& Purchases() const { return m_Purchases; }

    static constexpr int k_MaxPressesPerVisit = 40;

private:
    engine::Button* Next(Screen_Shop& i_Shop, CopperleafSDK::Shop::ShopManager& i_Manager);

    int m_Presses = 0;
    // A press of the buy button waits for its result before it counts.
    std::string m_Buying;
    int m_BuyingPrice = 0;
    std::vector<Purchase> m_Purchases;
};
