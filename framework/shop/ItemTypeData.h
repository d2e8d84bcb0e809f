#pragma once

#include "framework/shop/ConfigurationErrors.h"
#include "framework/shop/ShopColors.h"
#include "framework/shop/ShopItemData.h"

#include <string>
#include <vector>

namespace CopperleafSDK::Shop {

// One item type's tab: its icon, its palette and its items in display order.
class ItemTypeData {
public:
    std::string TabIcon;  // sprite name
    TypeRelatedColors TypeColors;
    std::vector<ShopItemData> ItemDataList;

    // The type of the first item; Outfit, with an error line, for an empty list.
    eItemType ListType() const;
    // The first item that is equipped. When the stored index matches none (the catalogue changed
    // since), the item with index 0 (else the first) stands in and the error is logged once; an
    // empty list gives a default item with index 0.
    ShopItemData GetSelectedItem() const;

    template <class V>
    void Visit(V& v) {
        v("TabIcon", TabIcon);
        v("TypeColors", TypeColors);
        v("ItemDataList", ItemDataList);
    }

private:
    ConfigurationErrors m_Errors;
};

}  // namespace CopperleafSDK::Shop
