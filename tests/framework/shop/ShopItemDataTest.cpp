/*
 * Checks how a shop item turns its index, name and type into stored preferences, and how
 * ownership, equipping, watched videos and the level lock are read back. An item keeps none of
 * this state itself: its methods read and write PlayerPrefs directly or through StorageManager, so
 * two equal items see the same progress. The cases count on starting from an empty store. Because
 * index 0 is owned by default, tests of earned ownership use higher indices.
 */
#include "framework/shop/ShopItemData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::StorageManager;
using CopperleafSDK::Shop::ShopItemData;
using engine::PlayerPrefs;

// Fields not set here keep their defaults; tests that need prices, video counts or levels set them
// afterwards.
ShopItemData Item(int i_Index, const std::string& i_Name, eItemType i_Type) {
    ShopItemData item;
    item.Index = i_Index;
    item.Name = i_Name;
    item.ItemType = i_Type;
    return item;
}

class ShopItemDataTest : public testing::Test {};

TEST_F(ShopItemDataTest, AFreshStoreOwnsAndEquipsOnlyTheFirstItemOfEachType) {
    for (eItemType type : {eItemType::Outfit, eItemType::Fist, eItemType::Weapon, eItemType::Upgrade}) {
        // Names the type in a failure message, since all four share the same checks.
        SCOPED_TRACE(ToString(type));
        const ShopItemData first = Item(0, "Plain", type);
        const ShopItemData second = Item(1, "Fancy", type);
        EXPECT_TRUE(first.IsOwned());
        EXPECT_TRUE(first.IsSelected());
        EXPECT_FALSE(second.IsOwned());
        EXPECT_FALSE(second.IsSelected());
        EXPECT_EQ(second.WatchedAds(), 0);
    }
    EXPECT_EQ(StorageManager::SelectedBody(), 0);
    EXPECT_EQ(StorageManager::SelectedFist(), 0);
}

TEST_F(ShopItemDataTest, ReadingTheFirstItemsOwnershipWritesItButOtherReadsWriteNothing) {
    const ShopItemData first = Item(0, "Boxer", eItemType::Outfit);
    const ShopItemData second = Item(1, "Robot", eItemType::Outfit);

    // The second item is read first, while the store is still empty. Once the first item's
    // ownership has been read there is a key in it.
    EXPECT_FALSE(second.IsOwned());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_FALSE(second.IsLocked());
    EXPECT_EQ(second.WatchedAds(), 0);
    EXPECT_TRUE(PlayerPrefs::Keys().empty());

    EXPECT_TRUE(first.IsOwned());
    // Comparing the whole list also proves that no other key was written.
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"IsOwned0_Boxer_Outfit"});
    EXPECT_EQ(PlayerPrefs::GetInt("IsOwned0_Boxer_Outfit", -1), 1);
}

TEST_F(ShopItemDataTest, TheIdentifierJoinsIndexNameAndTypeAndNamesTheStoredKeys) {
    const ShopItemData boxer = Item(3, "Boxer", eItemType::Fist);
    EXPECT_EQ(boxer.Identifier(), "3_Boxer_Fist");

    boxer.OnAdWatched();
    boxer.SetOwned();
    // A key is its prefix followed directly by the identifier: "WatchedAds" and "3_Boxer_Fist".
    EXPECT_EQ(PlayerPrefs::GetInt("WatchedAds3_Boxer_Fist", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOwned3_Boxer_Fist", -1), 1);
}

TEST_F(ShopItemDataTest, OnlyTheStoredValueOneMeansOwned) {
    const ShopItemData item = Item(2, "Knight", eItemType::Outfit);
    // Values other than 1 count as not owned, including positive ones, so this is not a test for
    // non-zero.
    for (int stored : {2, -1, 0}) {
        PlayerPrefs::SetInt("IsOwned2_Knight_Outfit", stored);
        EXPECT_FALSE(item.IsOwned()) << stored;
    }
    PlayerPrefs::SetInt("IsOwned2_Knight_Outfit", 1);
    EXPECT_TRUE(item.IsOwned());
}

// RequiredAds 0 and 1 both unlock on the first video.
TEST_F(ShopItemDataTest, EnoughWatchedVideosOwnAndEquipTheItem) {
    struct Case {
        int RequiredAds;
        int VideosToOwn;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {3, 3}}) {
        SCOPED_TRACE(c.RequiredAds);
        // Every case uses the same item and so the same keys; without a fresh store the earlier
        // case's videos would carry over.
        PlayerPrefs::ResetToMemory();
        ShopItemData item = Item(4, "Clown", eItemType::Outfit);
        item.RequiredAds = c.RequiredAds;
        // Runs one video short of the goal. For 3 it covers counts 1 and 2; for a goal of 1 it is
        // skipped.
        for (int watched = 1; watched < c.VideosToOwn; ++watched) {
            item.OnAdWatched();
            EXPECT_FALSE(item.IsOwned());
            EXPECT_FALSE(item.IsSelected());
            EXPECT_EQ(item.WatchedAds(), watched);
        }
        // The last video both owns and equips the item, with no separate call to SetOwned or
        // SelectItem.
        item.OnAdWatched();
        EXPECT_TRUE(item.IsOwned());
        EXPECT_TRUE(item.IsSelected());
        EXPECT_EQ(StorageManager::SelectedBody(), 4);
        EXPECT_EQ(item.WatchedAds(), c.VideosToOwn);
    }
}

TEST_F(ShopItemDataTest, AVideoCountAtTheLimitStaysThereInsteadOfWrapping) {
    ShopItemData ninja = Item(3, "Ninja", eItemType::Outfit);
    ninja.RequiredAds = ShopItemData::k_MaxVideos;
    // One more than INT_MAX would overflow a signed int, so the count has to stop there. It still
    // meets the requirement, and the item becomes owned.
    ninja.SetWatchedAds(INT_MAX);
    ninja.OnAdWatched();
    EXPECT_EQ(ninja.WatchedAds(), INT_MAX);
    EXPECT_TRUE(ninja.IsOwned());
}

TEST_F(ShopItemDataTest, AnItemUnlocksAtItsLevelNotBefore) {
    ShopItemData item = Item(5, "Astronaut", eItemType::Outfit);
    item.RequiredLevel = 20;
    StorageManager::SetHighScoreLevel(19);
    EXPECT_TRUE(item.IsLocked());
    // The limit is inclusive: level 19 is still locked and level 20 is open.
    StorageManager::SetHighScoreLevel(20);
    EXPECT_FALSE(item.IsLocked());
    // The furthest level reached counts, not the level being played.
    PlayerPrefs::SetInt("CurrentLevel", 3);
    EXPECT_FALSE(item.IsLocked());
}

TEST_F(ShopItemDataTest, ItemsOfDifferentTypesWithTheSameIndexAndNameAreIndependent) {
    const ShopItemData outfit = Item(2, "Ninja", eItemType::Outfit);
    const ShopItemData fist = Item(2, "Ninja", eItemType::Fist);
    EXPECT_NE(outfit.Identifier(), fist.Identifier());

    // Only the type differs between the two identifiers, and that is enough to keep their stored
    // keys apart.
    fist.SetOwned();
    fist.OnAdWatched();
    EXPECT_TRUE(fist.IsOwned());
    EXPECT_FALSE(outfit.IsOwned());
    EXPECT_EQ(outfit.WatchedAds(), 0);
}

TEST_F(ShopItemDataTest, EquippingAFistChangesOnlyTheFistKey) {
    const ShopItemData outfit = Item(3, "Ninja", eItemType::Outfit);
    const ShopItemData oldFist = Item(1, "Claw", eItemType::Fist);
    const ShopItemData newFist = Item(4, "Jumbo", eItemType::Fist);
    outfit.SelectItem();
    oldFist.SelectItem();

    newFist.SelectItem();

    EXPECT_TRUE(newFist.IsSelected());
    EXPECT_FALSE(oldFist.IsSelected());
    EXPECT_TRUE(outfit.IsSelected());
    EXPECT_EQ(StorageManager::SelectedFist(), 4);
    EXPECT_EQ(StorageManager::SelectedBody(), 3);
    // Three selections leave two keys, one for the outfit and one for the fist, because the new
    // fist overwrites the old one's index. Selecting writes no ownership key.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 2u);
}

TEST_F(ShopItemDataTest, TheNextItemOfAListKeepsTheLookAndPriceOneIndexFurther) {
    ShopItemData source = Item(2, "Knight", eItemType::Fist);
    source.Sprite = "KnightSprite";
    source.ItemRarity = eItemRarity::Epic;
    // Both unlock flags are set to the opposite of what the next item should have, so the checks
    // below show that they are reset and not copied.
    source.UnlockAds = false;
    source.UnlockMoney = true;
    source.RequiredAds = 4;
    source.RequiredMoney = 700;
    source.RequiredLevel = 9;

    const ShopItemData next = ShopItemData::NextAfter(source);

    EXPECT_EQ(next.Index, 3);
    EXPECT_EQ(next.Name, "Knight");
    EXPECT_EQ(next.Sprite, "KnightSprite");
    EXPECT_EQ(next.ItemType, eItemType::Fist);
    EXPECT_EQ(next.ItemRarity, eItemRarity::Epic);
    EXPECT_EQ(next.RequiredAds, 4);
    EXPECT_EQ(next.RequiredMoney, 700);
    EXPECT_EQ(next.RequiredLevel, 9);
    EXPECT_TRUE(next.UnlockAds);
    EXPECT_FALSE(next.UnlockMoney);

    // The three-argument constructor yields an item that is complete enough to have an identifier,
    // and it unlocks by video unless told otherwise.
    const ShopItemData fromSprite(5, "Wraps", eItemType::Fist);
    EXPECT_EQ(fromSprite.Name, "Wraps");
    EXPECT_EQ(fromSprite.Identifier(), "5_Wraps_Fist");
    EXPECT_TRUE(fromSprite.UnlockAds);
}

}  // namespace
