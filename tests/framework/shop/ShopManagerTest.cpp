/*
 * Drives the shop screen through the shared ShopWorld fixture and checks the grid, the action
 * buttons, buying, equipping, tabs and their animations. A test usually prepares PlayerPrefs and
 * the player's money, opens the shop with a number of cells, then acts through the shop's methods
 * or by raising a widget's OnClick. The cursor, meaning the item being looked at, and the equipped
 * item are separate things, and many cases check that one moves without the other. Buttons() gives
 * the state of the action area without going through the widgets. Colours and sizes are tweened,
 * so those checks first let time pass.
 */
#include "framework/shop/ShopManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"
#include "tests/engine/prefs/FreezingStore.h"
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
    // The number passed to OpenShop is how many cells the grid gets, so only the first four
    // outfits appear here.
    OpenShop(4);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Boxer", "Robot", "Knight", "Ninja"}));

    shop->ChangeTab(eItemType::Fist);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Glove", "Claw"}));
    // The fist tab has two items, so the last two cells are hidden instead of keeping outfits from
    // the previous tab.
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
    // One video already watched out of three gives the "1/3" in the Ninja row.
    PlayerPrefs::SetInt("WatchedAds3_Ninja_Outfit", 1);
    StorageManager::SetPlayerMoney(500);
    // With 500 coins, the second flag is true for prices 0 and 400 and false for 900 and 1800. It
    // follows the money alone, even in rows where the buy button is not shown.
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
        // Changing the selection refreshes the button state at once; no frame has to pass.
        shop->ChangeSelection(Catalogued(eItemType::Outfit, c.Index));
        EXPECT_EQ(shop->Buttons(), c.Expected);
    }
}

TEST_F(ShopManagerTest, TheScreensWidgetsFollowTheButtonsAndTheirPressesAct) {
    // Less than the Robot's price of 400, so the coin button shows but cannot be pressed.
    StorageManager::SetPlayerMoney(300);
    OpenShop(4);
    cells[1]->m_Button->OnClick.Raise();

    EXPECT_TRUE(shop->m_CoinBuyButton->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->m_CoinBuyButton->Interactable());
    EXPECT_FALSE(shop->m_RVBuyButton->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->m_EquipButton->gameObject().ActiveSelf());
    EXPECT_FALSE(shop->m_UnlockAt->ActiveSelf());
    EXPECT_FALSE(shop->m_IsEquiped->ActiveSelf());
    EXPECT_EQ(shop->m_RequiredCoinText->GetText(), "400");
    EXPECT_EQ(shop->m_RequiredRVText->GetText(), "0/0");

    StorageManager::SetPlayerMoney(450);
    // Writing the money to storage does not refresh the screen in this test, so the buttons are
    // updated explicitly before the press.
    shop->UpdateButtons();
    ASSERT_TRUE(shop->m_CoinBuyButton->Interactable());
    shop->m_CoinBuyButton->OnClick.Raise();
    // 450 - 400 = 50. The purchase also equips the item, which swaps the buy button for the
    // equipped sign.
    EXPECT_EQ(StorageManager::PlayerMoney(), 50);
    EXPECT_TRUE(shop->m_IsEquiped->ActiveSelf());
    EXPECT_FALSE(shop->m_CoinBuyButton->gameObject().ActiveSelf());

    cells[2]->m_Button->OnClick.Raise();
    EXPECT_TRUE(shop->m_UnlockAt->ActiveSelf());
    EXPECT_EQ(shop->m_UnlockText->GetText(), "UNLOCK AT LEVEL 5");
}

TEST_F(ShopManagerTest, ACellShowsItsItemOnItsRaritysColoursAndALockBelowItsLevel) {
    // The catalogue is changed before the shop opens, because the cells are filled from it then.
    CopperleafSDK::Shop::ShopVariablesEditor& catalogue = CopperleafSDK::GameConfig::Instance()->Shop;
    catalogue.ShopItemsLists.ItemLists[eItemType::Outfit].ItemDataList[2].ItemRarity = eItemRarity::Rare;
    catalogue.RarityColors[eItemRarity::Common] = {{0.8f, 0.8f, 0.8f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    // The three colours go to the background, the rarity text and the item sprite, in that order,
    // as the checks on the Knight show.
    catalogue.RarityColors[eItemRarity::Rare] = {{0.5f, 0.7f, 1.0f, 1.0f}, {0.1f, 0.4f, 0.8f, 1.0f}, {0.9f, 0.9f, 1.0f, 1.0f}};
    OpenShop(4);
    const ShopItemThumbnail& knight = *cells[2];
    const ShopItemThumbnail& robot = *cells[1];

    EXPECT_EQ(knight.m_ItemNameText->GetText(), "Knight");
    EXPECT_EQ(knight.m_ItemRarityText->GetText(), "Rare");
    EXPECT_EQ(knight.m_ItemRarityText->GetColor(), engine::Color(0.1f, 0.4f, 0.8f, 1.0f));
    EXPECT_EQ(knight.m_ItemBackground->GetColor(), engine::Color(0.5f, 0.7f, 1.0f, 1.0f));
    EXPECT_EQ(knight.m_ItemSprite->GetColor(), engine::Color(0.9f, 0.9f, 1.0f, 1.0f));
    EXPECT_EQ(knight.m_RequiredLevelText->GetText(), "LVL 5");
    EXPECT_TRUE(knight.m_Locked->ActiveSelf());
    EXPECT_TRUE(knight.m_RequiredLevel->ActiveSelf());

    EXPECT_EQ(robot.m_ItemRarityText->GetText(), "Common");
    EXPECT_FALSE(robot.m_Locked->ActiveSelf());
    EXPECT_FALSE(robot.m_RequiredLevel->ActiveSelf());

    StorageManager::SetHighScoreLevel(5);
    // The cell keeps its old lock until the list is updated; the level alone does not redraw it.
    shop->UpdateItemList();
    EXPECT_FALSE(knight.m_Locked->ActiveSelf());
}

TEST_F(ShopManagerTest, BuyingWithExactlyThePriceLeavesNothingOwnsAndEquips) {
    OpenShop(6);
    // Created before the purchase so that it is there to receive the report.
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
    // Comparing the whole list proves that the purchase is reported once, with its price.
    EXPECT_EQ(analytics->Reports, std::vector<std::string>{"Item_Purchased 400"});
}

// A kill after any write of a purchase: the next run finds the money, the ownership and the
// equipped outfit all as before, or all as bought; never the money gone alone.
TEST_F(ShopManagerTest, AKillAfterAnyWriteOfAPurchaseLeavesItWholeOrUndone) {
    OpenShop(6);
    // Has no upper limit: each round lets one more write through, and the loop ends when the
    // purchase completes without reaching the freeze.
    for (int n = 0;; ++n) {
        SCOPED_TRACE("killed after write " + std::to_string(n));
        engine::test::FreezingStore store;
        PlayerPrefs::SetStore(&store);
        // Money and selection are set before FreezeAfter, so the limit of n counts only the
        // purchase's own writes.
        StorageManager::SetPlayerMoney(400);
        shop->ChangeSelection(Catalogued(eItemType::Outfit, 1));
        const int before = store.Writes();
        store.FreezeAfter(n);
        shop->CoinBuyItem();
        // The game that is still running must see the finished purchase even when its writes no
        // longer reach the committed store.
        ASSERT_EQ(StorageManager::PlayerMoney(), 0) << "the running game bought it";

        // What was committed stands in for the store the next run would load.
        engine::MemoryPreferenceStore next = store.Committed();
        PlayerPrefs::SetStore(&next);
        const bool bought = Catalogued(eItemType::Outfit, 1).IsOwned();
        // Ownership decides what the other two must be: 0 coins and outfit 1 if bought, 400 coins
        // and outfit 0 if not.
        EXPECT_EQ(StorageManager::PlayerMoney(), bought ? 0 : 400);
        EXPECT_EQ(StorageManager::SelectedBody(), bought ? 1 : 0);
        // Both stores are local to this round, so PlayerPrefs must let go of them before they are
        // destroyed.
        PlayerPrefs::ResetToMemory();
        // An unfrozen store means every write got through, so the purchase must be whole. The
        // minimum of three writes confirms that the earlier rounds really did cut it at several
        // points.
        if (!store.Frozen()) {
            EXPECT_TRUE(bought);
            EXPECT_GE(store.Writes() - before, 3) << "money, ownership and equip";
            break;
        }
    }
}

TEST_F(ShopManagerTest, BuyingWithTooLittleMoneyChangesNothing) {
    OpenShop(6);
    // One coin short of the price.
    StorageManager::SetPlayerMoney(399);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 1));
    EXPECT_FALSE(shop->Buttons().CoinBuyInteractable);

    // Calls the method directly, past the disabled button, so the purchase itself has to check the
    // money.
    shop->CoinBuyItem();

    EXPECT_EQ(StorageManager::PlayerMoney(), 399);
    EXPECT_FALSE(Catalogued(eItemType::Outfit, 1).IsOwned());
    EXPECT_EQ(StorageManager::SelectedBody(), 0);
    EXPECT_TRUE(shop->Buttons().CoinBuyShown);
}

TEST_F(ShopManagerTest, ASwitchOfTabPutsTheCursorOnThatTabsEquippedItemAndTheSameTabAgainDoesNothing) {
    // Equips and owns the Claw before the shop opens, so the fist tab's equipped item is not
    // simply its first one.
    PlayerPrefs::SetInt("Fist", 1);
    PlayerPrefs::SetInt("IsOwned1_Claw_Fist", 1);
    OpenShop(4);
    // Static because the handler is a lambda without captures, turned into a plain function
    // pointer by the unary plus, and so cannot refer to a local. It is set to 0 separately since a
    // static keeps its value if the test is repeated in the same process.
    static int s_Changes;
    s_Changes = 0;
    ShopManager::OnTabChanged.Add(+[] { ++s_Changes; });
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));

    shop->ChangeTab(eItemType::Fist);
    EXPECT_EQ(shop->SelectedItem().Name, "Claw");
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Claw"});
    EXPECT_EQ(s_Changes, 1);

    // Moves the cursor off the equipped Claw, so a second jump to the equipped item would be
    // visible.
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
    // Lets the opening animation finish before the marks are read.
    StepSeconds(0.5f);
    EXPECT_EQ(MarkedNames(true), std::vector<std::string>{"Boxer"});

    cells[3]->OnClicked();
    StepSeconds(0.5f);

    EXPECT_EQ(shop->SelectedItem().Name, "Ninja");
    // MarkedNames(true) lists the cells with the cursor mark, and without an argument it lists
    // those with the equipped tick.
    EXPECT_EQ(MarkedNames(true), std::vector<std::string>{"Ninja"});
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Boxer"}) << "the tick stays on what is worn";
    // The handler was added after the shop opened, so it counts only the click.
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
    // The selection above raised an event of its own. Starting again from 0 leaves only what
    // EquipItem might raise.
    s_Events = 0;
    ASSERT_TRUE(shop->Buttons().EquipShown);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Boxer"});

    shop->EquipItem();
    StepSeconds(0.5f);

    EXPECT_EQ(StorageManager::SelectedBody(), 1);
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_FALSE(shop->Buttons().EquipShown);
    EXPECT_EQ(MarkedNames(), std::vector<std::string>{"Robot"}) << "the tick moves to what is now worn";
    EXPECT_EQ(MarkedNames(true), std::vector<std::string>{"Robot"});
    // The cell was already enlarged by the selection, and equipping must not shrink it.
    EXPECT_FLOAT_EQ(cells[1]->transform().LocalScale().x, ShopItemThumbnail::k_CursorScale);
    EXPECT_EQ(s_Events, 0);
}

TEST_F(ShopManagerTest, ATabChangeTweensTheBackgroundsToTheNewPalette) {
    OpenShop(2);
    const engine::Color main(1.0f, 0.6f, 0.3f, 1.0f);

    tabs[1]->m_TabButton->OnClick.Raise();
    StepSeconds(0.1f);
    // After 0.1 s the colour is still on its way; by 0.3 s in total it must have arrived exactly.
    EXPECT_NE(shop->m_NavBarImage->GetColor(), main) << "a tween, not a jump";
    StepSeconds(0.2f);

    EXPECT_EQ(shop->SelectedTab, eItemType::Fist);
    EXPECT_EQ(shop->m_NavBarImage->GetColor(), main);
    // The content area takes the secondary colour of the palette, while the other three
    // backgrounds take the main one.
    EXPECT_EQ(shop->m_ContentBgImage->GetColor(), engine::Color(1.0f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(shop->m_ButtonsBgImage->GetColor(), main);
    EXPECT_EQ(shop->m_ExitBgImage->GetColor(), main);
}

// Every tab takes the visible tab's palette: the selected one its main colour, the others its
// secondary one; only the selected tab has its bar.
TEST_F(ShopManagerTest, TheSelectedTabStandsOutInThePaletteOfTheVisibleTab) {
    OpenShop(2);
    tabs[1]->m_TabButton->OnClick.Raise();
    StepSeconds(0.5f);

    EXPECT_EQ(tabs[1]->m_TabIcon->GetColor(), engine::Color(1.0f, 0.6f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(tabs[1]->m_TabIcon->transform().LocalScale().x, ShopTab::k_SelectedScale);
    EXPECT_TRUE(tabs[1]->m_IsSelectedRect->gameObject().ActiveSelf());
    // The bar's upper anchor has reached its final place, the full width and a tenth of the
    // height.
    EXPECT_EQ(tabs[1]->m_IsSelectedRect->AnchorMax(), engine::Vector2(1.0f, 0.1f));
    EXPECT_EQ(tabs[0]->m_TabIcon->GetColor(), engine::Color(1.0f, 0.8f, 0.7f, 1.0f));
    EXPECT_FLOAT_EQ(tabs[0]->m_TabIcon->transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(tabs[0]->m_IsSelectedRect->gameObject().ActiveSelf());
}

TEST_F(ShopManagerTest, TheTabAndCursorSurviveClosingAndReopening) {
    OpenShop(4);
    shop->ChangeTab(eItemType::Fist);
    // The Claw is neither owned nor equipped here, so finding it selected after reopening shows
    // that the cursor was kept and not put back on the equipped Glove.
    shop->ChangeSelection(Catalogued(eItemType::Fist, 1));

    // Closing and reopening is done by deactivating and activating the shop's object, which runs
    // its hooks without recreating the component.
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

    // CloseShop must raise OnShopClosed exactly once, with no frame stepped in between.
    shop->CloseShop();

    EXPECT_EQ(s_Closed, 1);
}

}  // namespace
