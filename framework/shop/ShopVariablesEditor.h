#pragma once

#include "framework/shop/ConfigurationErrors.h"
#include "framework/shop/DictionaryRarityColors.h"
#include "framework/shop/ShopItemsLists.h"

#include <vector>

namespace CopperleafSDK::Shop {

// The shop group of the game's configuration: the catalogue and the rarity colours. A type
// without an entry answers as an empty tab whose equipped item is a default one with index 0;
// each such gap is logged once.
class ShopVariablesEditor {
public:
    Shop::ShopItemsLists ShopItemsLists;
    DictionaryRarityColors RarityColors;

    const ItemTypeData& GetItemTypeData(eItemType i_Type) const;
    const std::vector<ShopItemData>& GetItemList(eItemType i_Type) const;
    const TypeRelatedColors& GetTypeRelatedColors(eItemType i_Type) const;
    ShopItemData GetSelectedItem(eItemType i_Type) const;
    // The rarity's colours; the record's defaults, logged once, for a rarity without an entry.
    const RarityRelatedColors& GetRarityColors(eItemRarity i_Rarity) const;

    template <class V>
    void Visit(V& v) {
        v("ShopItemsLists", ShopItemsLists);
        v("RarityColors", RarityColors);
    }

private:
    const ItemTypeData* Find(eItemType i_Type) const;

    ConfigurationErrors m_Errors;
};

}  // namespace CopperleafSDK::Shop
