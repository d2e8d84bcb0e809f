/*
 * Drives the shop and a simulated ad network together to check how rewarded videos unlock an item.
 * Each test brings up the ads, opens the shop, puts the cursor on an outfit, asks for a video and
 * lets time run. Network settings such as the fill rate or the viewer's choice are changed before
 * StartAds. Results are read from the catalogued item and from the button state.
 */
#include "framework/ads/AdsManager.h"
#include "framework/shop/ShopManager.h"
#include "framework/storage/StorageManager.h"
#include "tests/framework/shop/ShopWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CopperleafSDK::StorageManager;
using platform::ViewerChoice;

class ShopRewardedUnlockTest : public brawl_tests::ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        Settings().EnableInterstitials = false;
        Settings().EnableBannerAd = false;
    }
    // One video watched to its end; the next one has loaded when this returns.
    void WatchOneVideo() {
        shop->RVBuyItem();
        // Allows 10 seconds; on a timeout the ASSERT records a failure and returns from this
        // helper alone.
        ASSERT_TRUE(StepUntil([this] { return ads->IsRewardVideoLoaded(); }, 10.0f));
    }
};

TEST_F(ShopRewardedUnlockTest, TheThirdOfThreeVideosOwnsAndEquipsAndTheButtonsCatchUpAtTheNextAnnouncement) {
    StartAds();
    OpenShop(4);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));
    ASSERT_TRUE(shop->Buttons().RVBuyInteractable);

    WatchOneVideo();
    WatchOneVideo();
    EXPECT_EQ(shop->Buttons().RequiredRVText, "2/3");
    EXPECT_FALSE(Catalogued(eItemType::Outfit, 3).IsOwned());
    EXPECT_TRUE(shop->Buttons().RVBuyShown);

    shop->RVBuyItem();
    ASSERT_TRUE(StepUntil([this] { return Catalogued(eItemType::Outfit, 3).IsOwned(); }, 10.0f));
    // The third reward also equips: the selected body becomes the index of the unlocked outfit, 3.
    EXPECT_EQ(StorageManager::SelectedBody(), 3);
    // The label was last filled after the second video; it reads 3/3 only once the next video has
    // loaded.
    EXPECT_EQ(shop->Buttons().RequiredRVText, "2/3") << "the reward refreshes nothing by itself";

    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardVideoLoaded(); }, 10.0f));
    EXPECT_EQ(shop->Buttons().RequiredRVText, "3/3");
    EXPECT_TRUE(shop->Buttons().IsEquipedShown);
    EXPECT_FALSE(shop->Buttons().RVBuyShown);
    EXPECT_EQ(analytics->Reports.back(), "RewardSuccess Shop_Unlock");
}

TEST_F(ShopRewardedUnlockTest, AVideoClosedEarlyCountsNothing) {
    network.Settings().ViewerChoice = ViewerChoice::CloseEarly;
    StartAds();
    OpenShop(4);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));

    WatchOneVideo();

    EXPECT_EQ(Catalogued(eItemType::Outfit, 3).WatchedAds(), 0);
    EXPECT_EQ(shop->Buttons().RequiredRVText, "0/3");
}

// The reward goes to the item under the cursor when it arrives.
TEST_F(ShopRewardedUnlockTest, TheRewardCountsForTheItemUnderTheCursorWhenItArrives) {
    StartAds();
    OpenShop(6);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));
    shop->RVBuyItem();
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 4));

    ASSERT_TRUE(StepUntil([this] { return ads->IsRewardVideoLoaded(); }, 10.0f));

    EXPECT_EQ(Catalogued(eItemType::Outfit, 3).WatchedAds(), 0);
    EXPECT_EQ(Catalogued(eItemType::Outfit, 4).WatchedAds(), 1);
}

TEST_F(ShopRewardedUnlockTest, WithNoVideoLoadedTheVideoButtonTakesNoPressAndAskingShowsNothing) {
    // With a fill rate of zero no video loads, so the button shows but stays out of use.
    network.Settings().FillRate = 0.0f;
    StartAds();
    OpenShop(4);
    shop->ChangeSelection(Catalogued(eItemType::Outfit, 3));
    EXPECT_TRUE(shop->Buttons().RVBuyShown);
    EXPECT_FALSE(shop->Buttons().RVBuyInteractable);

    // Calls the method directly, past the button, so the shop itself has to cope with having no
    // video.
    shop->RVBuyItem();
    StepSeconds(8.0f);

    EXPECT_EQ(Catalogued(eItemType::Outfit, 3).WatchedAds(), 0);
}

}  // namespace
