/*
 * Maps each item type to its shop tab's icon, palette and items.
 */
#pragma once

#include "framework/core/SerializedDictionary.h"
#include "framework/shop/ItemTypeData.h"
#include "framework/shop/eItemType.h"

namespace CopperleafSDK::Shop {

class DictionaryShopItems : public Extentions::SerializedDictionary<eItemType, ItemTypeData> {};

}  // namespace CopperleafSDK::Shop
