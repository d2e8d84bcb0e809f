#include "framework/shop/ShopManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"
#include "tests/framework/shop/ShopWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CopperleafSDK::StorageManager;
using CopperleafSDK::Shop::ShopButtonsState;
using engine::PlayerPrefs;

class ShopManagerTest : public brawl_tests::ShopWorld {};

TEST_F(ShopManagerTest, TheGridShowsTheFirstItemsOfTheTabAndHidesCellsItHasNoItemFor) {
    OpenShop(4);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Boxer", "Robot", "Knight", "Ninja"}));

    shop->ChangeTab(eItemType::Fist);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Glove", "Claw"}));
    EXPECT_FALSE(cells[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(cells[3]->gameObject().ActiveSelf());
}

// Which of the action area's parts show for each kind of item under the cursor.
TEST_F(ShopManagerTest, TheButtonsFollowTheStateOfTheItemUnderTheCursor) {
    struct Case {
        const char* Name;
        int Index;
        ShopButtonsState Expected;
    };
    PlayerPrefs::SetInt("IsOwned1_Robot_Outfit", 1);
    PlayerPrefs::SetInt("WatchedAds3_Ninja_Outfit", 1);
    StorageManager::SetPlayerMoney(500);
    const std::vector<Case> cases{
        {"equipped", 0, {false, true, false, false, false, false, true, "", "0", "0/0"}},
        {"owned, not equipped", 1, {false, true, false, false, true, false, false, "", "400", "0/0"}},
        // Locked: only the level panel, whatever the flags; the texts are filled in all the same.
        {"locked", 2, {false, false, false, false, false, true, false, "UNLOCK AT LEVEL 5", "900", "0/2"}},
        {"videos only", 3, {false, true, true, false, false, false, false, "", "0", "1/3"}},
        {"money or videos, too dear", 4, {true, false, true, false, false, false, false, "", "1800", "0/5"}},
        {"no way in", 5, {false, true, false, false, false, false, false, "", "0", "0/0"}},
    };
    OpenShop(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        shop->ChangeSelection(Catalogued(eItemType::Outfit, c.Index));
        EXPECT_EQ(shop->Buttons(), c.Expected);
    }
}

TEST_F(ShopManagerTest, BuyingWithExactlyThePriceLeavesNothingOwnsAndEquips) {
    OpenShop(6);
    analytics = scene.CreateGameObject("Analytics")->AddComponent<brawl_tests::RecordingAnalytics>();
    StorageManager::SetPlayerMoney(400);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 1));
    ASSERT_TRUE(shop->Buttons().CoinBuyInteractable);

    shop->CoinBuyItem();

    EXPECT_EQ(StorageManager::PlayerMoney(), 0);
    EXPECT_TRUE(Catalogued(eItemType::Outfit, 1).IsOwned());
    EXPECT_EQ(StorageManager::SelectedBody(), 1);
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_FALSE(shop->Buttons().CoinBuyShown);
    EXPECT_EQ(analytics->Reports, std::vector<std::string>{"Item_Purchased 400"});
}

TEST_F(ShopManagerTest, BuyingWithTooLittleMoneyChangesNothing) {
    OpenShop(6);
    StorageManager::SetPlayerMoney(399);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 1));
    EXPECT_FALSE(shop->Buttons().CoinBuyInteractable);

    shop->CoinBuyItem();

    EXPECT_EQ(StorageManager::PlayerMoney(), 399);
    EXPECT_FALSE(Catalogued(eItemType::Outfit, 1).IsOwned());
    EXPECT_EQ(StorageManager::SelectedBody(), 0);
    EXPECT_TRUE(shop->Buttons().CoinBuyShown);
}

TEST_F(ShopManagerTest, ASwitchOfTabPutsTheCursorOnThatTabsEquippedItemAndTheSameTabAgainDoesNothing) {
    PlayerPrefs::SetInt("Fist", 1);
    PlayerPrefs::SetInt("IsOwned1_Claw_Fist", 1);
    OpenShop(4);
    static int s_Changes;
    s_Changes = 0;
    ShopManager::OnTabChanged.Add(+[] { ++s_Changes; });
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));

    shop->ChangeTab(eItemType::Fist);
    EXPECT_EQ(shop->SelectedItem().Name, "Claw");
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Claw"});
    EXPECT_EQ(s_Changes, 1);

    shop->ChangeSelection(Catalogued(eItemType::Fist, 0));
    shop->ChangeTab(eItemType::Fist);
    EXPECT_EQ(shop->SelectedItem().Name, "Glove") << "the same tab keeps its cursor";
    EXPECT_EQ(s_Changes, 1);
}

TEST_F(ShopManagerTest, APickedCellTakesTheCursorMarkAndGrowsWhileTheOthersShrinkBack) {
    OpenShop(4);
    static int s_Selections;
    s_Selections = 0;
    ShopManager::OnSelectionChanged.Add(+[] { ++s_Selections; });
    StepSeconds(0.5f);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Boxer"});

    cells[3]->OnClicked();
    StepSeconds(0.5f);

    EXPECT_EQ(shop->SelectedItem().Name, "Ninja");
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Ninja"});
    EXPECT_EQ(s_Selections, 1);
    EXPECT_FLOAT_EQ(cells[3]->transform().LocalScale().x, ShopItemThumbnail::k_CursorScale);
    EXPECT_FLOAT_EQ(cells[0]->transform().LocalScale().x, 1.0f);
}

TEST_F(ShopManagerTest, EquippingMovesTheMarkerButLeavesTheGridAsItWas) {
    PlayerPrefs::SetInt("IsOwned1_Robot_Outfit", 1);
    OpenShop(4);
    static int s_Events;
    s_Events = 0;
    ShopManager::OnSelectionChanged.Add(+[] { ++s_Events; });
    ShopManager::OnTabChanged.Add(+[] { ++s_Events; });
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 1));
    StepSeconds(0.5f);
    s_Events = 0;
    ASSERT_TRUE(shop->Buttons().EquipShown);

    shop->EquipItem();
    StepSeconds(0.5f);

    EXPECT_EQ(StorageManager::SelectedBody(), 1);
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_FALSE(shop->Buttons().EquipShown);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Robot"});
    EXPECT_FLOAT_EQ(cells[1]->transform().LocalScale().x, ShopItemThumbnail::k_CursorScale);
    EXPECT_EQ(s_Events, 0);
}

TEST_F(ShopManagerTest, ATabChangeTweensTheBackgroundsToTheNewPalette) {
    OpenShop(2);
    EXPECT_EQ(shop->Backgrounds().NavBar, engine::Color(0.2f, 0.5f, 1.0f, 1.0f));

    shop->ChangeTab(eItemType::Fist);
    StepSeconds(0.1f);
    EXPECT_NE(shop->Backgrounds().NavBar, engine::Color(1.0f, 0.6f, 0.3f, 1.0f)) << "a tween, not a jump";
    StepSeconds(0.2f);

    const engine::Color main(1.0f, 0.6f, 0.3f, 1.0f);
    EXPECT_EQ(shop->Backgrounds().NavBar, main);
    EXPECT_EQ(shop->Backgrounds().ContentBg, engine::Color(1.0f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(shop->Backgrounds().ButtonsBg, main);
    EXPECT_EQ(shop->Backgrounds().ExitBg, main);
}

TEST_F(ShopManagerTest, TheTabAndCursorSurviveClosingAndReopening) {
    OpenShop(4);
    shop->ChangeTab(eItemType::Fist);
    shop->ChangeSelection(Catalogued(eItemType::Fist, 1));

    shop->gameObject().SetActive(false);
    shop->gameObject().SetActive(true);

    EXPECT_EQ(shop->SelectedTab, eItemType::Fist);
    EXPECT_EQ(shop->SelectedItem().Name, "Claw");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Glove", "Claw"}));
    EXPECT_TRUE(shop->Buttons().CoinBuyShown);
}

TEST_F(ShopManagerTest, ClosingTheShopTellsTheFighter) {
    OpenShop(1);
    static int s_Closed;
    s_Closed = 0;
    ShopManager::OnShopClosed.Add(+[] { ++s_Closed; });

    shop->CloseShop();

    EXPECT_EQ(s_Closed, 1);
}

}  // namespace
