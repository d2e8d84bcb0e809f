/*
 * Answers catalogue lookups by type and rarity so that callers need no null checks. Type lookups
 * pass through Find, which reports a missing entry, and the public getters replace its null with a
 * default. GetSelectedItem returns a copy; the others return references into the configuration or
 * to static defaults.
 */
#include "framework/shop/ShopVariablesEditor.h"

#include <fmt/format.h>

namespace CopperleafSDK::Shop {

const ItemTypeData* ShopVariablesEditor::Find(eItemType i_Type) const {
    const ItemTypeData* data = ShopItemsLists.ItemLists.Find(i_Type);
    if (!data) {
        m_Errors.Report(fmt::format("Shop catalogue: no item list for the type {}; its item with index 0 stands in",
                                    ToString(i_Type)));
    }
    return data;
}

const ItemTypeData& ShopVariablesEditor::GetItemTypeData(eItemType i_Type) const {
    // Static, so the returned reference outlives the call.
    static const ItemTypeData k_Missing;
    const ItemTypeData* data = Find(i_Type);
    return data ? *data : k_Missing;
}

const std::vector<ShopItemData>& ShopVariablesEditor::GetItemList(eItemType i_Type) const {
    return GetItemTypeData(i_Type).ItemDataList;
}

const TypeRelatedColors& ShopVariablesEditor::GetTypeRelatedColors(eItemType i_Type) const {
    return GetItemTypeData(i_Type).TypeColors;
}

ShopItemData ShopVariablesEditor::GetSelectedItem(eItemType i_Type) const {
    const ItemTypeData* data = Find(i_Type);
    if (data && !data->ItemDataList.empty()) return data->GetSelectedItem();
    // Find has already reported a missing type; only an existing entry without items is reported
    // here.
    if (data) {
        m_Errors.Report(fmt::format("Shop catalogue: the item list of {} is empty; its item with index 0 stands in",
                                    ToString(i_Type)));
    }
    ShopItemData standIn;
    // The type must match the tab, or ShopManager::SelectedItem would fetch the item again on
    // every call.
    standIn.ItemType = i_Type;
    return standIn;
}

const RarityRelatedColors& ShopVariablesEditor::GetRarityColors(eItemRarity i_Rarity) const {
    static const RarityRelatedColors k_Missing;
    const RarityRelatedColors* colors = RarityColors.Find(i_Rarity);
    if (colors) return *colors;
    m_Errors.Report(fmt::format("Shop catalogue: no colours for the rarity {}; the default colours stand in",
                                ToString(i_Rarity)));
    return k_Missing;
}

}  // namespace CopperleafSDK::Shop
