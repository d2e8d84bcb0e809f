/*
 * Works out which item of a type is equipped by asking each item to compare itself with the stored
 * index, and falls back when none matches. Problems go through m_Errors, so repeated lookups do
 * not flood the log.
 */
#include "framework/shop/ItemTypeData.h"

#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

namespace CopperleafSDK::Shop {

namespace {
constexpr const char* k_EmptyList = "Shop catalogue: an item list is empty; a default item with index 0 stands in";
}

eItemType ItemTypeData::ListType() const {
    if (ItemDataList.empty()) {
        m_Errors.Report(k_EmptyList);
        return eItemType::Outfit;
    }
    return ItemDataList.front().ItemType;
}

ShopItemData ItemTypeData::GetSelectedItem() const {
    if (ItemDataList.empty()) {
        m_Errors.Report(k_EmptyList);
        return {};
    }
    for (const ShopItemData& item : ItemDataList) {
        if (item.IsSelected()) return item;
    }
    const eItemType type = ListType();
    m_Errors.Report(fmt::format("Shop catalogue: no {} item has the stored index {}; the item with index 0 stands in",
                                ToString(type), engine::PlayerPrefs::GetInt(ToString(type), 0)));
    // With stored index 7 and items 0 to 4, item 0 is returned. The stored 7 is not rewritten, so
    // each later call takes this path again.
    for (const ShopItemData& item : ItemDataList) {
        if (item.Index == 0) return item;
    }
    return ItemDataList.front();
}

}  // namespace CopperleafSDK::Shop
