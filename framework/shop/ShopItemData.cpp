/*
 * Keeps an item's progress in the player preferences and answers from there, so the item object
 * itself does not change when it is bought, watched or equipped. Ownership and watched videos are
 * stored under a prefix plus Identifier, while the equipped item is one index per type.
 * OnAdWatched joins these: it raises the count and, at the required number, stores ownership and
 * equips.
 */
#include "framework/shop/ShopItemData.h"

#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"

namespace CopperleafSDK::Shop {

ShopItemData::ShopItemData(int i_Indedx, const std::string& i_Sprite, eItemType i_Type)
    : Index(i_Indedx), Name(i_Sprite), Sprite(i_Sprite), ItemType(i_Type) {}

ShopItemData ShopItemData::NextAfter(const ShopItemData& i_ItemData) {
    ShopItemData next;
    next.ItemType = i_ItemData.ItemType;
    next.Name = i_ItemData.Name;
    next.Sprite = i_ItemData.Sprite;
    next.ItemRarity = i_ItemData.ItemRarity;
    next.RequiredAds = i_ItemData.RequiredAds;
    next.RequiredMoney = i_ItemData.RequiredMoney;
    next.RequiredLevel = i_ItemData.RequiredLevel;
    // A source with index 3 gives 4. The new index also changes the Identifier, so the new item
    // has its own ownership and video count.
    next.Index = i_ItemData.Index + 1;
    return next;
}

// The storage keys are built from this: renaming an item or changing its index cuts it off from
// its stored ownership and videos.
std::string ShopItemData::Identifier() const {
    return std::to_string(Index) + "_" + Name + "_" + ToString(ItemType);
}

bool ShopItemData::IsOwned() const {
    const std::string key = k_OwnedKeyPrefix + Identifier();
    if (Index == 0) engine::PlayerPrefs::SetInt(key, 1);
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

// A missing key reads as 0, so a type's index-0 item counts as equipped until another is chosen.
bool ShopItemData::IsSelected() const { return engine::PlayerPrefs::GetInt(ToString(ItemType), 0) == Index; }

bool ShopItemData::IsLocked() const { return RequiredLevel > StorageManager::HighScoreLevel(); }

int ShopItemData::WatchedAds() const { return engine::PlayerPrefs::GetInt(k_WatchedAdsKeyPrefix + Identifier(), 0); }

void ShopItemData::SetWatchedAds(int i_Value) const {
    engine::PlayerPrefs::SetInt(k_WatchedAdsKeyPrefix + Identifier(), i_Value);
}

void ShopItemData::OnAdWatched() const {
    SetWatchedAds(engine::SaturatingAdd(WatchedAds(), 1));
    // With RequiredAds 3, a stored count of 1 or 2 stops here and 3 goes on.
    if (WatchedAds() < RequiredAds) return;
    SetOwned();
    SelectItem();
}

void ShopItemData::SetOwned() const { engine::PlayerPrefs::SetInt(k_OwnedKeyPrefix + Identifier(), 1); }

void ShopItemData::SelectItem() const { engine::PlayerPrefs::SetInt(ToString(ItemType), Index); }

engine::Color ShopItemData::InEditorColorRarity() const {
    switch (ItemRarity) {
        case eItemRarity::Rare: return {0.0f, 0.0f, 1.0f, 1.0f};
        case eItemRarity::Epic: return {1.0f, 0.0f, 0.0f, 1.0f};
        // Red and yellow added channel by channel.
        case eItemRarity::Legendary: return {2.0f, 235.0f / 255.0f, 4.0f / 255.0f, 2.0f};
        default: return {0.5f, 0.5f, 0.5f, 1.0f};
    }
}

engine::Color ShopItemData::InEditorColorType() const {
    switch (ItemType) {
        case eItemType::Outfit: return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
        case eItemType::Fist: return {0.0f, 1.0f, 1.0f, 1.0f};
        case eItemType::Weapon: return {1.0f, 0.0f, 0.0f, 1.0f};
        case eItemType::Upgrade: return {0.0f, 1.0f, 0.0f, 1.0f};
        default: return {0.5f, 0.5f, 0.5f, 1.0f};
    }
}

bool ShopItemData::operator==(const ShopItemData& i_Other) const { return Identifier() == i_Other.Identifier(); }

}  // namespace CopperleafSDK::Shop
