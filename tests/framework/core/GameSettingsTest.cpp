/*
 * Checks GameSettings in two forms: the shipped file as loaded, and a freshly constructed object.
 * Both are written back to JSON, so whole groups can be compared at once. Together the tests tie
 * the shipped file, the defaults in code and the order of the groups to one another.
 */
#include "framework/core/GameSettings.h"

#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::GameSettings;
using engine::Json;
using engine::JsonWriter;

class GameSettingsTest : public brawl_tests::ConfigAssetFixture {
protected:
    // Captures from before SetUp, so messages logged while the settings load are seen too.
    engine::LogCapture m_Log;
};

TEST_F(GameSettingsTest, TheShippedFileLoadsWithNoErrorAndNoWarning) {
    brawl_tests::ShippedAssets shipped;
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Shows that the file was really read, since a settings object made from defaults alone could
    // also load without messages.
    EXPECT_EQ(settings->General.GameName, "brawl");
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 0);
    EXPECT_EQ(engine::AssetReport::WarningCount(), 0);
}

TEST_F(GameSettingsTest, TheShippedFileHoldsTheDefaultsBesideTheGamesIdentity) {
    brawl_tests::ShippedAssets shipped;
    ASSERT_NE(GameSettings::Instance(), nullptr);
    Json written = JsonWriter::Write(*GameSettings::Instance());
    // The General group holds the game's own identity and differs from the defaults by design, so
    // it is removed from both sides.
    written.erase("General");
    GameSettings defaults;
    Json expected = JsonWriter::Write(defaults);
    expected.erase("General");
    // A default changed in code but not in the file, or the other way round, fails here.
    EXPECT_EQ(written, expected);
}

TEST_F(GameSettingsTest, GroupsAndDefaultsAreThoseOfANewAsset) {
    GameSettings settings;
    const Json written = JsonWriter::Write(settings);
    std::vector<std::string> groups;
    // The keys come out in the order the groups are written, so moving a group changes this list.
    for (const auto& item : written.items()) groups.push_back(item.key());
    EXPECT_EQ(groups, (std::vector<std::string>{"General", "Screenshots", "BuildSettings", "AdSettings", "Analytics",
                                                "DefineSymbols", "Feedback", "SDKUpdater"}));
    EXPECT_EQ(written["General"]["GooglePlayId"], "");
    // Comparing the complete object also fails when a field is added to the group or taken away,
    // not just when a value changes.
    EXPECT_EQ(written["BuildSettings"], Json::parse(R"({"IsDeveloperMode": true})"));
    EXPECT_EQ(written["DefineSymbols"],
              Json::parse(R"({"UseAddressables": true, "UseAdjust": false, "ExtraDefineSymobls": []})"));
    EXPECT_EQ(written["Feedback"], Json::parse(R"({"ShowRateUsAtLevels": [3, 6, 9, 15]})"));
    EXPECT_EQ(written["Analytics"], Json::parse(R"({"EnableAdjust": true, "AdjustToken": "YOUR_ANDROID_APP_TOKEN_HERE",
                                                    "LogFacebookEvents": true, "LogGameAnalyticsEvents": true})"));
    // This list is a static member and not part of the written JSON, so it is checked by itself.
    EXPECT_EQ(CopperleafSDK::DefineSymbolsEditor::DefaultDefineSymbols.size(), 4u);
}

}  // namespace
