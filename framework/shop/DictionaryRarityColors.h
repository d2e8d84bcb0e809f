/*
 * Maps each item rarity to the colours its shop thumbnails take, under a name of its own.
 */
#pragma once

#include "framework/core/SerializedDictionary.h"
#include "framework/shop/ShopColors.h"
#include "framework/shop/eItemRarity.h"

namespace CopperleafSDK::Shop {

class DictionaryRarityColors : public Extentions::SerializedDictionary<eItemRarity, RarityRelatedColors> {};

}  // namespace CopperleafSDK::Shop
