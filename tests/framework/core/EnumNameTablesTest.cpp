/*
 * Checks the name tables of several enums with one shared template, then compares a few names with
 * literal text. The template proves that a table is consistent with itself, and the literals pin
 * spellings that it cannot judge. The counts are written by hand, so adding an enumerator and its
 * table row means raising the number here.
 */
#include "engine/core/EnumNames.h"
#include "framework/flow/eGameState.h"
#include "framework/input/eInputMode.h"
#include "framework/menus/eMenuScreens.h"
#include "framework/shop/eItemRarity.h"
#include "framework/shop/eItemType.h"
#include "framework/shop/eItemUnlockMethod.h"
#include "platform/ads/AdFormat.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Each table names every enumerator once, in order, so names read back to the same values.
namespace {

template <class E>
void ExpectCompleteTable(int i_Count) {
    // The value-initialized argument serves to pick the overload by type, which finds the function
    // in the enum's own namespace as well as the global one.
    const auto names = EnumNames(E{});
    // Stops the helper before the loop can index past a short table; the calling test still
    // carries on with its own checks.
    ASSERT_EQ(static_cast<int>(names.size()), i_Count);
    std::set<std::string> distinct;
    for (int i = 0; i < i_Count; ++i) {
        // Row i must hold value i, so the values run from 0 without gaps: 0 to 6 for a count of 7.
        EXPECT_EQ(static_cast<int>(names[static_cast<std::size_t>(i)].Value), i);
        const E value = static_cast<E>(i);
        distinct.insert(ToString(value));
        EXPECT_EQ(engine::ParseEnum<E>(ToString(value)), value) << ToString(value);
    }
    // Repeated names collapse in the set, so two equal names among seven would leave six.
    EXPECT_EQ(static_cast<int>(distinct.size()), i_Count);
}

TEST(EnumNameTablesTest, GameStates) {
    ExpectCompleteTable<CopperleafSDK::eGameState>(7);
    // A misspelt name would still read back to its own value, so the round trip alone would not
    // notice it.
    EXPECT_STREQ(ToString(CopperleafSDK::eGameState::GamePreOver), "GamePreOver");
    EXPECT_STREQ(ToString(CopperleafSDK::eGameState::IsReloading), "IsReloading");
}

TEST(EnumNameTablesTest, InputModes) {
    ExpectCompleteTable<CopperleafSDK::eInputMode>(4);
    EXPECT_STREQ(ToString(CopperleafSDK::eInputMode::ReleaseToPunch), "ReleaseToPunch");
}

TEST(EnumNameTablesTest, Eases) {
    ExpectCompleteTable<platform::Ease>(32);
    EXPECT_STREQ(ToString(platform::Ease::Unset), "Unset");
    EXPECT_STREQ(ToString(platform::Ease::InBack), "InBack");
    EXPECT_STREQ(ToString(platform::Ease::InOutBounce), "InOutBounce");
}

// The type names are also the stored keys of the equipped items.
TEST(EnumNameTablesTest, ShopItemKinds) {
    ExpectCompleteTable<eItemType>(4);
    EXPECT_STREQ(ToString(eItemType::Outfit), "Outfit");
    EXPECT_STREQ(ToString(eItemType::Upgrade), "Upgrade");
    ExpectCompleteTable<eItemRarity>(4);
    EXPECT_STREQ(ToString(eItemRarity::Legendary), "Legendary");
    ExpectCompleteTable<eItemUnlockMethod>(2);
    EXPECT_STREQ(ToString(eItemUnlockMethod::WatchAD), "WatchAD");
}

// A screen is opened by its name, which is also its class's name.
TEST(EnumNameTablesTest, MenuScreens) {
    ExpectCompleteTable<CopperleafSDK::eMenuScreens>(7);
    EXPECT_STREQ(ToString(CopperleafSDK::eMenuScreens::Screen_Welcome), "Screen_Welcome");
    EXPECT_STREQ(ToString(CopperleafSDK::eMenuScreens::Screen_LevelFailedRevive), "Screen_LevelFailedRevive");
    EXPECT_STREQ(ToString(CopperleafSDK::eMenuScreens::Screen_Shop), "Screen_Shop");
}

TEST(EnumNameTablesTest, AdFormats) {
    ExpectCompleteTable<platform::AdFormat>(3);
    EXPECT_STREQ(ToString(platform::AdFormat::RewardedInterstitial), "RewardedInterstitial");
}

}  // namespace
