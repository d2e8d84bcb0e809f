#pragma once

#include <string>

namespace CopperleafSDK::Shop {

// What the shop's action area shows for the item under the cursor: which of the buy, video and
// equip buttons, the unlock-at-level panel and the equipped marker are up, which buttons take a
// press, and the three texts. The screen's widgets follow it.
struct ShopButtonsState {
    bool CoinBuyShown = false;
    bool CoinBuyInteractable = false;
    bool RVBuyShown = false;
    bool RVBuyInteractable = false;
    bool EquipShown = false;
    bool UnlockAtShown = false;
    bool IsEquipedShown = false;
    std::string UnlockText;        // "UNLOCK AT LEVEL 5"
    std::string RequiredCoinText;  // the price
    std::string RequiredRVText;    // watched/required videos, "1/3"

    bool operator==(const ShopButtonsState&) const = default;
};

}  // namespace CopperleafSDK::Shop
