#pragma once

#include "engine/assets/FieldRange.h"
#include "engine/core/Math.h"
#include "framework/shop/eItemRarity.h"
#include "framework/shop/eItemType.h"

#include <string>
#include <string_view>

namespace CopperleafSDK::Shop {

// One catalogue item. Whether it is owned, how many videos were watched towards it and whether it
// is equipped live in the preference store under keys made from its Identifier and its type, and
// are read there on every access.
class ShopItemData {
public:
    int Index = 0;  // position within its type; the equipped item of a type is stored as this
    std::string Name = "UNAMED";
    std::string Sprite;  // the thumbnail's sprite name; empty: the picture rendered from the item
    eItemType ItemType = eItemType::Outfit;
    eItemRarity ItemRarity = eItemRarity::Common;
    bool UnlockAds = true;
    int RequiredAds = 0;
    bool UnlockMoney = false;
    int RequiredMoney = 0;
    int RequiredLevel = 0;  // highest level reached that unlocks it; equal is enough

    ShopItemData() = default;
    ShopItemData(int i_Indedx, const std::string& i_Sprite, eItemType i_Type);
    // The next item of a list: the source's look, price and level, one index further, the
    // unlock flags at their defaults. (Copying an item is a plain copy.)
    static ShopItemData NextAfter(const ShopItemData& i_ItemData);

    // "3_Boxer_Fist": index, name and type.
    std::string Identifier() const;
    // An index-0 item is always owned, and its ownership is written on each read.
    bool IsOwned() const;
    bool IsSelected() const;
    bool IsLocked() const;
    int WatchedAds() const;
    void SetWatchedAds(int i_Value) const;

    // One more video watched; enough of them own and equip the item.
    void OnAdWatched() const;
    void SetOwned() const;
    // Equips it for its type; only the type's key changes.
    void SelectItem() const;

    // How an editor marks the item; nothing at run time uses them.
    engine::Color InEditorColorRarity() const;
    engine::Color InEditorColorType() const;

    // Same item: the same identifier.
    bool operator==(const ShopItemData& i_Other) const;

    template <class V>
    void Visit(V& v) {
        v("Index", Index);
        v("Name", Name);
        v("Sprite", Sprite);
        v("ItemType", ItemType);
        v("ItemRarity", ItemRarity);
        v("UnlockAds", UnlockAds);
        v("RequiredAds", RequiredAds);
        v("UnlockMoney", UnlockMoney);
        v("RequiredMoney", RequiredMoney);
        v("RequiredLevel", RequiredLevel);
    }

    // A negative price would pay the buyer, a huge one wrap the money; counts and level locks
    // stay where the stored counters can reach them.
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("RequiredMoney", RequiredMoney, 0, k_MaxPrice);
        range.Check("RequiredAds", RequiredAds, 0, k_MaxVideos);
        range.Check("RequiredLevel", RequiredLevel, 0, k_MaxLevel);
        return range.Passed();
    }

    static constexpr int k_MaxPrice = 1'000'000'000;
    static constexpr int k_MaxVideos = 1'000'000;
    static constexpr int k_MaxLevel = 1'000'000'000;
    static constexpr const char* k_OwnedKeyPrefix = "IsOwned";
    static constexpr const char* k_WatchedAdsKeyPrefix = "WatchedAds";
};

}  // namespace CopperleafSDK::Shop
