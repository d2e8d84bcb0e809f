/*
 * Loads the simulated ad settings from the shipped assets folder or from a temporary one and
 * checks both the values and what was logged about them. A test first sets the asset root, through
 * ShippedAssetRoot or TempAssetFolder, and calls Asset() only after that, since the load reads
 * from the root then in force. The fixture's log capture holds the messages, while AssetReport
 * keeps the counts of errors and warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdsSettings.h"
#include "tests/engine/assets/TempAssetFolder.h"

namespace {

using engine::AssetReport;
using engine::JsonWriter;
using engine::LogLevel;
using platform::SimulatedAdsSettings;

// Points the asset root at the repository's own assets folder while it lives.
class ShippedAssetRoot {
public:
    // The old root is saved in the initialiser list, before the body replaces it, so the
    // destructor can put it back.
    ShippedAssetRoot() : m_Previous(engine::AssetDatabase::Root()) {
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
    }
    ~ShippedAssetRoot() { engine::AssetDatabase::SetRoot(m_Previous); }

private:
    std::filesystem::path m_Previous;
};

class SimulatedAdsSettingsTest : public testing::Test {
protected:
    static std::string File() { return engine::AssetDatabase::DisplayPath(SimulatedAdsSettings::k_AssetPath); }

    engine::LogCapture m_Log;
};

TEST_F(SimulatedAdsSettingsTest, TheShippedFileLoadsCleanlyAndHoldsTheDefaults) {
    ShippedAssetRoot shipped;
    SimulatedAdsSettings loaded = SimulatedAdsSettings::Asset();
    SimulatedAdsSettings defaults;
    // Comparing the written JSON covers all the fields the writer puts out, so a default changed
    // in the code but not in the shipped file fails here.
    EXPECT_EQ(JsonWriter::Write(loaded), JsonWriter::Write(defaults));
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(AssetReport::ErrorCount(), 0);
    EXPECT_EQ(AssetReport::WarningCount(), 0);
}

TEST_F(SimulatedAdsSettingsTest, ASetOverrideMakesANetworkThatNeverFills) {
    ShippedAssetRoot shipped;
    ASSERT_TRUE(engine::AssetOverrides::AddArgument("SimulatedAds.FillRate=0"));
    EXPECT_EQ(SimulatedAdsSettings::Asset().FillRate, 0.0f);
    // Asked after the load, once the override has had its chance to meet its field; 0 means that
    // none was left over.
    EXPECT_EQ(engine::AssetOverrides::ReportUnmatched(), 0);
    platform::SimulatedAdNetwork network;
    // The network is given no settings, so the overridden rate reaches it through the asset.
    EXPECT_EQ(network.Settings().FillRate, 0.0f);
}

TEST_F(SimulatedAdsSettingsTest, ValuesOutsideTheirRangeAreBroughtInWithAWarningEach) {
    brawl_tests::TempAssetFolder folder;
    folder.Write(SimulatedAdsSettings::k_AssetPath, R"({"FillRate": 1.5, "LoadLatency": -1, "ClickRate": -0.25})");
    const SimulatedAdsSettings& settings = SimulatedAdsSettings::Asset();
    EXPECT_EQ(settings.FillRate, 1.0f);
    EXPECT_EQ(settings.LoadLatency, 0.0f);
    EXPECT_EQ(settings.ClickRate, 0.0f);
    // The order counts in this comparison: the warning for LoadLatency comes first although the
    // JSON names FillRate first.
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning),
              (std::vector<std::string>{File() + ": LoadLatency -1 is outside 0 or more; 0 is used",
                                        File() + ": FillRate 1.5 is outside 0..1; 1 is used",
                                        File() + ": ClickRate -0.25 is outside 0..1; 0 is used"}));
    EXPECT_EQ(AssetReport::ErrorCount(), 0);
}

TEST_F(SimulatedAdsSettingsTest, AValueOfTheWrongKindIsAnErrorNamingItsFieldAndKeepsTheDefault) {
    brawl_tests::TempAssetFolder folder;
    folder.Write(SimulatedAdsSettings::k_AssetPath, R"({"ViewerChoice": "Sometimes", "AdDuration": "long"})");
    const SimulatedAdsSettings& settings = SimulatedAdsSettings::Asset();
    EXPECT_EQ(settings.ViewerChoice, platform::ViewerChoice::WatchToEnd);
    EXPECT_EQ(settings.AdDuration, 5.0f);
    // One error for each bad field: the unknown choice does not stop AdDuration from being
    // checked, and both keep their defaults.
    EXPECT_EQ(AssetReport::ErrorCount(), 2);
    EXPECT_TRUE(
        m_Log.Contains(LogLevel::Error,
                       File() + ": ViewerChoice: expected one of WatchToEnd, CloseEarly, found the text \"Sometimes\""))
        << ::testing::PrintToString(m_Log.Texts(LogLevel::Error));
}

TEST_F(SimulatedAdsSettingsTest, WithoutTheFileTheDefaultsServeWithAWarning) {
    brawl_tests::TempAssetFolder folder;
    // The temporary folder is left empty, so there is no file to load; that costs a warning, not
    // an error.
    SimulatedAdsSettings loaded = SimulatedAdsSettings::Asset();
    SimulatedAdsSettings defaults;
    EXPECT_EQ(JsonWriter::Write(loaded), JsonWriter::Write(defaults));
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"[SimulatedAds] " + File() +
                                        " is missing; the simulated network uses its defaults"}));
    EXPECT_EQ(AssetReport::ErrorCount(), 0);
}

}  // namespace
