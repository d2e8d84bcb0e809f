/*
 * Checks how GameConfig::Instance() loads the config/GameConfig.json asset: from the shipped file,
 * from broken or absent files in a temporary folder, and with overrides laid on top. The loading
 * tests put the asset source and overrides in place first and only then call Instance(), because
 * that call triggers the load. Outcomes are read from the fields of the returned object, the
 * captured log and the counts kept by AssetReport.
 */
#include "framework/core/GameConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "tests/engine/assets/TempAssetFolder.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::GameConfig;
using engine::AssetOverrides;
using engine::AssetReport;
using engine::Json;
using engine::JsonWriter;
using engine::LogLevel;

// Compared for equality with the whole logged text, so rewording the message in the singleton
// lookup fails the tests below. The type is spelled with a dot, not with "::".
const std::string k_NotFound =
    "[SingletonConfigAsset] Something is wrong. Can't find the object - CopperleafSDK.GameConfig. Make sure it's on "
    "the Resources folder.";

class GameConfigTest : public brawl_tests::ConfigAssetFixture {
protected:
    // Built with the fixture, so it is already capturing when a test body triggers the load.
    engine::LogCapture m_Log;
};

// Demanding an empty log is stricter than demanding no error and no warning: an info line would
// fail it too.
TEST_F(GameConfigTest, TheShippedFileLoadsWithNoErrorAndNoWarning) {
    brawl_tests::ShippedAssets shipped;
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(AssetReport::ErrorCount(), 0);
    EXPECT_EQ(AssetReport::WarningCount(), 0);
}

// The same file is read twice, once into the typed object and once as raw JSON. Equality catches
// drift both ways: a field absent from the file shows up as an extra key on the left, and a key
// the class does not know is lacking there.
TEST_F(GameConfigTest, TheShippedFileWritesOutEveryFieldOfEveryGroupAsLoaded) {
    brawl_tests::ShippedAssets shipped;
    GameConfig* shippedConfig = GameConfig::Instance();
    ASSERT_NE(shippedConfig, nullptr);
    const std::optional<Json> file = engine::AssetDatabase::LoadJson("config/GameConfig.json");
    ASSERT_TRUE(file.has_value());
    // Every field the game reads is authored in the file, and every authored value was taken.
    EXPECT_EQ(JsonWriter::Write(*shippedConfig), *file);
    // Keeps the comparison above from passing on two empty lists.
    EXPECT_FALSE((*file)["Camera"]["CameraPositions"]["CameraPositions"].empty());
}

// Uses a default-constructed config, so no asset is loaded. The check relies on Json keeping keys
// as they were inserted; sorted keys would put Camera before Debug.
TEST_F(GameConfigTest, GroupsComeInTheirOrder) {
    GameConfig config;
    const Json written = JsonWriter::Write(config);
    std::vector<std::string> groups;
    for (const auto& item : written.items()) groups.push_back(item.key());
    EXPECT_EQ(groups, (std::vector<std::string>{"Debug", "Input", "GamePlay", "Levels", "HUD", "Player", "Camera",
                                                "Tweens", "Menus", "Shop"}));
}

// One file holds a good value and two mistakes. The unknown name PunchRang only warns, the text
// given for PunchRange is an error that leaves the field at the 3 it had before reading, and
// ChargePunch still loads. The warning does not add to the error count, which ends at 1.
TEST_F(GameConfigTest, MistakesInTheFileNameFileAndFieldAndLeaveTheRestLoaded) {
    brawl_tests::TempAssetFolder folder;
    folder.Write("config/GameConfig.json",
                 R"({"GamePlay": {"ChargePunch": false, "PlayerAttacks": {"PunchRang": 4, "PunchRange": "far"}}})");
    const std::string file = engine::AssetDatabase::DisplayPath("config/GameConfig.json");

    GameConfig* config = GameConfig::Instance();

    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->GamePlay.ChargePunch);
    EXPECT_EQ(config->GamePlay.PlayerAttacks.PunchRange, 3.0f);
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning),
              std::vector<std::string>{file + ": unknown field GamePlay.PlayerAttacks.PunchRang"});
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              std::vector<std::string>{file + ": GamePlay.PlayerAttacks.PunchRange: expected a number, found the text \"far\""});
    EXPECT_EQ(AssetReport::ErrorCount(), 1);
}

// A parse failure gives two errors in order: the parser's own, then the singleton lookup's, which
// found no object.
TEST_F(GameConfigTest, AFileWithASyntaxErrorGivesNoConfig) {
    brawl_tests::TempAssetFolder folder;
    folder.Write("config/GameConfig.json", "{\n  \"Debug\": {\n    \"m_EnableDebug\": tru\n  }\n}\n");
    const std::string file = engine::AssetDatabase::DisplayPath("config/GameConfig.json");

    EXPECT_EQ(GameConfig::Instance(), nullptr);

    const auto errors = m_Log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 is a starts-with test. The bad word "tru" stands on the third line of
    // the text, hence ":3:"; the column and wording after it are left open.
    EXPECT_EQ(errors[0].rfind(file + ":3:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], k_NotFound);
}

TEST_F(GameConfigTest, AMissingFileGivesNoConfig) {
    brawl_tests::TempAssetFolder folder;
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              (std::vector<std::string>{engine::AssetDatabase::DisplayPath("config/GameConfig.json") + ": cannot open the file",
                                        k_NotFound}));
}

// Overrides are added before the first Instance() because they are applied during loading. A path
// may start at the group or at the asset's name, as the two styles here show.
TEST_F(GameConfigTest, OverridesReachEveryGroupAndAreTypeCheckedAsTheFileIs) {
    brawl_tests::ShippedAssets shipped;
    AssetOverrides::Add("GamePlay.ChargePunch", "false");
    AssetOverrides::Add("GameConfig.Debug.m_EnableDebug", "false");
    AssetOverrides::Add("Input.InputType", "AutoPunch");
    AssetOverrides::Add("Levels.Levels", R"(["Arena1", "Arena2"])");
    AssetOverrides::Add("Levels.EnemyColors", R"(["Red", "Blue"])");
    // List elements are addressed by a zero-based index, so this needs at least two positions in
    // the shipped file.
    AssetOverrides::Add("Camera.CameraPositions.CameraPositions[1].Delay", "0");
    // A list for a number is refused: the field stays at 3 and one error is logged. The path did
    // reach a field, so it still counts as matched and ReportUnmatched() gives 0.
    AssetOverrides::Add("GamePlay.EnemyAttacks.PunchRange", "[1]");

    GameConfig* config = GameConfig::Instance();

    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->GamePlay.ChargePunch);
    EXPECT_EQ(config->Input.InputType, CopperleafSDK::eInputMode::AutoPunch);
    EXPECT_EQ(config->Levels.Levels, (std::vector<std::string>{"Arena1", "Arena2"}));
    ASSERT_EQ(config->Levels.EnemyColors.size(), 2u);
    EXPECT_EQ(config->Levels.EnemyColors[1], engine::MaterialLibrary::Get("Blue"));
    EXPECT_EQ(config->Camera.CameraPositions.CameraPositions[1].Delay, 0.0f);
    EXPECT_EQ(config->GamePlay.EnemyAttacks.PunchRange, 3.0f);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);  // the list given for a number
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
}

// Feedback belongs to GameSettings, so loading GameConfig leaves this override unmatched without
// complaint. ReportUnmatched() is meaningful only once both assets are loaded; asked earlier, it
// would count this entry.
TEST_F(GameConfigTest, AnOverrideOfAnotherAssetsGroupWaitsForThatAsset) {
    brawl_tests::ShippedAssets shipped;
    AssetOverrides::Add("Feedback.ShowRateUsAtLevels", "[2]");
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_FALSE(AssetOverrides::All()[0].Matched);
    ASSERT_NE(CopperleafSDK::GameSettings::Instance(), nullptr);
    EXPECT_EQ(CopperleafSDK::GameSettings::Instance()->Feedback.ShowRateUsAtLevels, std::vector<int>{2});
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
}

}  // namespace
