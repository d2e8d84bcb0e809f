#include "framework/shop/ShopVariablesEditor.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/GameConfig.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CopperleafSDK::GameConfig;
using CopperleafSDK::Shop::ItemTypeData;
using CopperleafSDK::Shop::ShopItemData;
using CopperleafSDK::Shop::ShopVariablesEditor;
using engine::LogLevel;
using engine::PlayerPrefs;

// Gives each item its position as Index, so {"Glove", "Claw"} becomes items 0 and 1 of i_Type.
// Fields not set here keep their defaults.
ItemTypeData Tab(eItemType i_Type, const std::vector<std::string>& i_Names) {
    ItemTypeData tab;
    for (std::size_t i = 0; i < i_Names.size(); ++i) {
        ShopItemData item;
        item.Index = static_cast<int>(i);
        item.Name = i_Names[i];
        item.ItemType = i_Type;
        tab.ItemDataList.push_back(item);
    }
    return tab;
}

class ShopVariablesEditorTest : public testing::Test {
protected:
    void SetUp() override {
        m_Shop.ShopItemsLists.ItemLists[eItemType::Outfit] = Tab(eItemType::Outfit, {"Boxer", "Robot", "Knight"});
        m_Shop.ShopItemsLists.ItemLists[eItemType::Fist] = Tab(eItemType::Fist, {"Glove", "Claw"});
        // Weapon is listed but has no items, while Upgrade gets no list at all; the two cases are
        // reported in different words.
        m_Shop.ShopItemsLists.ItemLists[eItemType::Weapon] = ItemTypeData();
    }

    std::vector<std::string> Errors() const { return m_Log.Texts(LogLevel::Error); }

    ShopVariablesEditor m_Shop;
    engine::LogCapture m_Log;
};

TEST_F(ShopVariablesEditorTest, EachTypeAnswersWithItsOwnListAndEquippedItem) {
    // Index 2 is Knight. Nothing is stored for Fist, and that reads as item 0, Glove, without an
    // error line, unlike a stored index that matches no item.
    PlayerPrefs::SetInt("Outfit", 2);

    EXPECT_EQ(m_Shop.GetItemList(eItemType::Outfit).size(), 3u);
    EXPECT_EQ(m_Shop.GetItemTypeData(eItemType::Fist).ListType(), eItemType::Fist);
    EXPECT_EQ(m_Shop.GetSelectedItem(eItemType::Outfit).Name, "Knight");
    EXPECT_EQ(m_Shop.GetSelectedItem(eItemType::Fist).Name, "Glove");
    EXPECT_TRUE(Errors().empty());
}

// The catalogue changed between runs: what was stored no longer names an item.
TEST_F(ShopVariablesEditorTest, AStoredIndexNoItemHasFallsBackToIndexZeroWithOneErrorLine) {
    PlayerPrefs::SetInt("Outfit", 7);

    // Looks three times, since the single error line expected below has to cover all the lookups.
    for (int lookup = 0; lookup < 3; ++lookup) {
        const ShopItemData item = m_Shop.GetSelectedItem(eItemType::Outfit);
        EXPECT_EQ(item.Index, 0);
        EXPECT_EQ(item.Name, "Boxer");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Shop catalogue: no Outfit item has the stored index 7; the item with index 0 stands in"});
    // The stored choice is left as it was: the player's data is not rewritten on a guess.
    EXPECT_EQ(PlayerPrefs::GetInt("Outfit", -1), 7);
}

TEST_F(ShopVariablesEditorTest, AMissingOrEmptyListGivesADefaultItemWithIndexZeroAndOneErrorLineEach) {
    struct Case {
        eItemType Type;
        std::string Error;
    };
    const std::vector<Case> cases{
        {eItemType::Upgrade,
         "Shop catalogue: no item list for the type Upgrade; its item with index 0 stands in"},
        {eItemType::Weapon, "Shop catalogue: the item list of Weapon is empty; its item with index 0 stands in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.Type));
        // Both cases share one capture, so the line of the first must be gone before the second is
        // compared.
        m_Log.Clear();
        // Each pass asks for the item and then for the list, so four lookups of a type must leave
        // a single line.
        for (int lookup = 0; lookup < 2; ++lookup) {
            const ShopItemData item = m_Shop.GetSelectedItem(c.Type);
            EXPECT_EQ(item.Index, 0);
            EXPECT_EQ(item.ItemType, c.Type);
            EXPECT_TRUE(m_Shop.GetItemList(c.Type).empty());
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{c.Error});
    }
}

TEST_F(ShopVariablesEditorTest, AMissingRarityKeepsTheDefaultColoursWithOneErrorLine) {
    // Only Rare gets an entry, so the lookups of Epic below find none. They give the default blue
    // background and cyan text, and the two together log one line.
    m_Shop.RarityColors[eItemRarity::Rare].BackgroundColor = {0.5f, 0.7f, 1.0f, 1.0f};

    EXPECT_EQ(m_Shop.GetRarityColors(eItemRarity::Rare).BackgroundColor, engine::Color(0.5f, 0.7f, 1.0f, 1.0f));
    EXPECT_EQ(m_Shop.GetRarityColors(eItemRarity::Epic).BackgroundColor, engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(m_Shop.GetRarityColors(eItemRarity::Epic).TextColor, engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Shop catalogue: no colours for the rarity Epic; the default colours stand in"});
}

class ShippedCatalogueTest : public brawl_tests::ConfigAssetFixture {};

// Every item can be had: the first of each type is free, every other one has a way in.
TEST_F(ShippedCatalogueTest, SixOutfitsAndSixFistsEachWithAWayToUnlockAndEveryRarityColoured) {
    brawl_tests::ShippedAssets shipped;
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    const ShopVariablesEditor& shop = config->Shop;
    for (eItemType type : {eItemType::Outfit, eItemType::Fist}) {
        SCOPED_TRACE(ToString(type));
        const std::vector<ShopItemData>& items = shop.GetItemList(type);
        ASSERT_EQ(items.size(), 6u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ShopItemData& item = items[i];
            SCOPED_TRACE(item.Name);
            EXPECT_EQ(item.Index, static_cast<int>(i));
            EXPECT_EQ(item.ItemType, type);
            if (i == 0) continue;
            // A way in needs both the flag and a price above zero: UnlockAds with RequiredAds 0
            // does not count.
            EXPECT_TRUE((item.UnlockMoney && item.RequiredMoney > 0) || (item.UnlockAds && item.RequiredAds > 0));
        }
    }
    // The capture starts here, after the config and item lookups, so that only lines logged by the
    // colour lookups can fail the check.
    engine::LogCapture log;
    for (eItemRarity rarity : {eItemRarity::Common, eItemRarity::Rare, eItemRarity::Epic, eItemRarity::Legendary}) {
        // The colours themselves are not compared: a rarity without an entry gives itself away by
        // its error line.
        shop.GetRarityColors(rarity);
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
