/*
 * Checks how a SingletonConfigAsset finds its one instance: the cached pointer first, then the
 * assets already held by Resources, then the registered loader. The fixture registers a loader
 * that makes as many assets as a test asks for and counts its runs, so tests can tell a load from
 * a cache hit. Finding none or more than one is reported in the log.
 */
#include "framework/core/SingletonConfigAsset.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace config_asset_tests {

// Passes itself as the template argument, so its base's Instance() returns this type. Id shows
// where an object came from: tests add 1 and 2, the loader makes 100 and up. The namespace is a
// named one because the type's full name appears in the messages below.
struct TuningAsset : CopperleafSDK::SingletonConfigAsset<TuningAsset> {
    explicit TuningAsset(int i_Id = 0) : Id(i_Id) {}
    int Id;
};

}  // namespace config_asset_tests

namespace {

using config_asset_tests::TuningAsset;
using engine::LogLevel;
using engine::Resources;

const std::string k_MoreThanOne =
    "[SingletonConfigAsset] You have more than 1 object of type - config_asset_tests.TuningAsset. Choosing first.";
const std::string k_NotFound =
    "[SingletonConfigAsset] Something is wrong. Can't find the object - config_asset_tests.TuningAsset. Make sure "
    "it's on the Resources folder.";

class SingletonConfigAssetTest : public testing::Test {
protected:
    void SetUp() override {
        // Static members outlive each fixture object, so they are set back before each test.
        s_Loads = 0;
        s_LoaderMakes = 0;
        // The loader reads s_LoaderMakes when it runs, not when it is registered, so a test can
        // still set the number afterwards.
        Resources::RegisterLoader<TuningAsset>([] {
            ++s_Loads;
            std::vector<std::unique_ptr<TuningAsset>> made;
            for (int i = 0; i < s_LoaderMakes; ++i) made.push_back(std::make_unique<TuningAsset>(100 + i));
            return made;
        });
    }
    static inline int s_Loads = 0;
    static inline int s_LoaderMakes = 0;  // how many assets the folders hold
    engine::LogCapture m_Log;
};

TEST_F(SingletonConfigAssetTest, ReturnsTheOneLoadedAssetWithoutLoading) {
    // Resources takes ownership; the raw pointer kept here serves for comparing identity.
    TuningAsset* asset = Resources::Add(std::make_unique<TuningAsset>(1));
    EXPECT_EQ(TuningAsset::Instance(), asset);
    EXPECT_EQ(s_Loads, 0);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SingletonConfigAssetTest, LoadsFromTheAssetFoldersWhenNoneIsLoadedAndKeepsIt) {
    s_LoaderMakes = 1;
    TuningAsset* asset = TuningAsset::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Id, 100);
    // The second read returns the cached pointer, so the loader has run only once.
    EXPECT_EQ(TuningAsset::Instance(), asset);
    EXPECT_EQ(s_Loads, 1);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// The first asset made, Id 100, is chosen. The second read uses the cache and does not search, so
// the error is not repeated.
TEST_F(SingletonConfigAssetTest, WithTwoAssetsTheFirstIsKeptAndTheErrorLoggedOnce) {
    s_LoaderMakes = 2;
    TuningAsset* first = TuningAsset::Instance();
    TuningAsset* second = TuningAsset::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, 100);
    EXPECT_EQ(second, first);
    EXPECT_EQ(m_Log.Count(k_MoreThanOne), 1);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), std::vector<std::string>{k_MoreThanOne});
}

TEST_F(SingletonConfigAssetTest, WithNoAssetTheErrorIsLoggedAndNothingReturned) {
    EXPECT_EQ(TuningAsset::Instance(), nullptr);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), std::vector<std::string>{k_NotFound});
}

TEST_F(SingletonConfigAssetTest, TheCacheIsNotClearedByLaterAssets) {
    TuningAsset* first = Resources::Add(std::make_unique<TuningAsset>(1));
    ASSERT_EQ(TuningAsset::Instance(), first);
    Resources::Add(std::make_unique<TuningAsset>(2));
    EXPECT_EQ(TuningAsset::Instance(), first);
    EXPECT_TRUE(m_Log.Lines().empty());

    // Only the test hook makes it search again, and then it finds both.
    TuningAsset::ResetInstanceForTests();
    // Both assets are still registered, so the search returns the earlier one and now reports the
    // surplus.
    EXPECT_EQ(TuningAsset::Instance(), first);
    EXPECT_EQ(m_Log.Count(k_MoreThanOne), 1);
}

// Clear() destroys the asset the cache pointed to. The result is checked by Id rather than by
// address, because a new object may be placed where the old one was; 100 can only come from the
// loader.
TEST_F(SingletonConfigAssetTest, AClearedRegistryIsSearchedAgainInsteadOfLeavingADanglingCache) {
    Resources::Add(std::make_unique<TuningAsset>(1));
    ASSERT_NE(TuningAsset::Instance(), nullptr);
    Resources::Clear();
    s_LoaderMakes = 1;
    TuningAsset* reloaded = TuningAsset::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Id, 100);
}

}  // namespace
