/*
 * Holds the shipped shop catalogue against the looks the fighter template has, for outfits and for
 * fists.
 */
#include "framework/core/GameConfig.h"
#include "game/scene/FighterTemplates.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

class ShopCatalogueLooksTest : public brawl_tests::ConfigAssetFixture {};

// A fighter shows an item by its index: an item past the rig's looks would leave it bare.
TEST_F(ShopCatalogueLooksTest, EveryShippedItemHasALookOnTheFighter) {
    brawl_tests::ShippedAssets shipped;
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    struct Case {
        eItemType Type;
        int Looks;
    };
    for (const Case& c : {Case{eItemType::Outfit, FighterTemplates::k_OutfitCount},
                          Case{eItemType::Fist, FighterTemplates::k_FistCount}}) {
        SCOPED_TRACE(ToString(c.Type));
        const auto& items = config->Shop.GetItemList(c.Type);
        // Equal counts are asked for, so a look that no item sells fails as well as an item
        // without a look.
        EXPECT_EQ(static_cast<int>(items.size()), c.Looks);
        for (const auto& item : items) {
            EXPECT_GE(item.Index, 0) << item.Name;
            // With 6 looks, indices 0 to 5 pass and 6 fails.
            EXPECT_LT(item.Index, c.Looks) << item.Name;
        }
    }
}

}  // namespace
