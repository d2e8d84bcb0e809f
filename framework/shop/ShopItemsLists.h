#pragma once

#include "framework/shop/DictionaryShopItems.h"

namespace CopperleafSDK::Shop {

// The catalogue: one tab's data per item type.
class ShopItemsLists {
public:
    DictionaryShopItems ItemLists;

    template <class V>
    void Visit(V& v) {
        v("ItemLists", ItemLists);
    }
};

}  // namespace CopperleafSDK::Shop
