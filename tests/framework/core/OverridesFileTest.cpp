/*
 * Checks that changes made to loaded configuration can be saved as an overrides file and applied
 * again, and that mistakes in such a file are reported with their place. JSON snapshots taken
 * before and after the edits go to Changes(), which yields the differing values keyed by path;
 * Write() saves them and AddFile() registers them for the next load. Loaded assets, overrides and
 * error counts are shared by the whole process, so Reload() clears all three between rounds.
 */
#include "engine/assets/OverridesFile.h"

#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonWriter.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using CopperleafSDK::GameConfig;
using CopperleafSDK::GameSettings;
using engine::AssetOverrides;
using engine::Json;
using engine::JsonWriter;
using engine::LogLevel;
using engine::OverridesFile;

class OverridesFileTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        // A random part in the name keeps test processes running side by side from overwriting
        // each other's file.
        std::random_device random;
        m_File = std::filesystem::temp_directory_path() / ("brawl-overrides-" + std::to_string(random()) + ".json");
    }
    // remove() returns false for a path that does not exist, so tests that write no file pass
    // through here too.
    void TearDown() override { std::filesystem::remove(m_File); }

    // Forgets the loaded configuration, so the next read loads it again with the overrides.
    static void Reload() {
        // All three are needed: a kept asset would be returned without loading, kept overrides
        // would apply again, and kept counts would mix one round's errors into the next.
        engine::Resources::Clear();
        AssetOverrides::Clear();
        engine::AssetReport::Reset();
    }

    std::filesystem::path m_File;
    // Lives as long as the test, so loads after Reload() read the shipped files as well.
    brawl_tests::ShippedAssets m_Shipped;
    engine::LogCapture m_Log;
};

// Values of every kind changed in the loaded configuration are saved as overrides; loading
// the file again gives the changed configuration, field for field, and touches nothing else.
TEST_F(OverridesFileTest, ChangesSavedAndLoadedAgainGiveTheSameConfiguration) {
    GameConfig* config = GameConfig::Instance();
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(settings, nullptr);
    // The snapshots must precede the edits, which change the live assets in place.
    const Json configBefore = JsonWriter::Write(*config);
    const Json settingsBefore = JsonWriter::Write(*settings);
    // 4.25, like the other fractions used here, is exact in binary, so float, JSON text and double
    // compare equal without rounding.
    config->GamePlay.PlayerAttacks.PunchRange = 4.25f;                    // a number in a record
    // Negated rather than set, so it differs from the shipped value whichever that is.
    config->GamePlay.ChargePunch = !config->GamePlay.ChargePunch;         // a switch
    config->Input.InputType = CopperleafSDK::eInputMode::AutoPunch;       // a named value
    config->Camera.CameraMouvements.LookAtOffset = {0.5f, -1.0f, 2.0f};   // a vector
    config->Camera.CameraPositions.CameraPositions.at(1).Delay = 0.125f;  // inside a list
    settings->Feedback.ShowRateUsAtLevels = {2, 5};                       // a list of the other asset
    const Json configAfter = JsonWriter::Write(*config);
    const Json settingsAfter = JsonWriter::Write(*settings);

    // The asset's name becomes the start of each path, so merging the two sets cannot make a field
    // of one asset replace a field of the other.
    Json changes = OverridesFile::Changes(configBefore, configAfter, "GameConfig");
    changes.update(OverridesFile::Changes(settingsBefore, settingsAfter, "GameSettings"));
    EXPECT_EQ(changes["GameConfig.GamePlay.PlayerAttacks.PunchRange"], 4.25);
    // A changed list is stored whole under its own path, not as one entry per element.
    EXPECT_EQ(changes["GameSettings.Feedback.ShowRateUsAtLevels"], Json::array({2, 5}));
    std::string problem;
    ASSERT_TRUE(OverridesFile::Write(m_File, changes, problem)) << problem;

    // Must come before AddFile(), since it also clears the overrides and would drop the entries
    // just read.
    Reload();
    ASSERT_TRUE(AssetOverrides::AddFile(m_File.string()));
    ASSERT_NE(GameConfig::Instance(), nullptr);
    ASSERT_NE(GameSettings::Instance(), nullptr);
    EXPECT_EQ(JsonWriter::Write(*GameConfig::Instance()), configAfter);
    EXPECT_EQ(JsonWriter::Write(*GameSettings::Instance()), settingsAfter);
    // Zero means each saved path found its field again.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(OverridesFileTest, NothingChangedIsAnEmptyObject) {
    ASSERT_NE(GameConfig::Instance(), nullptr);
    const Json written = JsonWriter::Write(*GameConfig::Instance());
    EXPECT_EQ(OverridesFile::Changes(written, written, "GameConfig"), Json::object());
}

// A file's mistakes stop loading as a --set's do, naming the file and the field.
TEST_F(OverridesFileTest, MistakesNameTheFileAndTheField) {
    // Read separates two stages. Wrong form is caught by AddFile() itself, while a wrong name or
    // type shows only once the assets are loaded and the unmatched overrides reported.
    struct Case {
        const char* Text;
        bool Read;  // the file itself is of the right form
        std::string Error;
    };
    const std::string file = m_File.string();
    const std::string config = engine::AssetDatabase::DisplayPath("config/GameConfig.json");
    for (const Case& c : {
             // The unknown name is reported by ReportUnmatched() under the overrides file. The
             // wrong type is found while loading, so that message starts with the config file and
             // names the overrides file at its end.
             Case{R"({"GamePlay.PlayerAttacks.PunchRang": 4})", true,
                  file + ": GamePlay.PlayerAttacks.PunchRang: matches no field of any loaded asset"},
             Case{R"({"GamePlay.PlayerAttacks.PunchRange": "far"})", true,
                  config + ": GamePlay.PlayerAttacks.PunchRange: expected a number, found the text \"far\" (set by " + file + ")"},
             Case{R"({"GamePlay..PunchRange": 4})", false, file + ": GamePlay..PunchRange: expected a Group.Field path"},
             Case{R"([1, 2])", false, file + ": expected an object of \"Group.Field\": value, found array"},
             Case{"{\n  \"GamePlay.ChargePunch\": tru\n}", false, file + ":2:"},
         }) {
        // Each case expects exactly one error, so nothing may remain from the case before.
        Reload();
        m_Log.Clear();
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before AddFile() reads it.
        std::ofstream(m_File, std::ios::trunc) << c.Text;
        EXPECT_EQ(AssetOverrides::AddFile(file), c.Read) << c.Text;
        if (c.Read) {
            GameConfig::Instance();
            AssetOverrides::ReportUnmatched();
        }
        const auto errors = m_Log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.Text;
        EXPECT_EQ(errors[0].rfind(c.Error, 0), 0u) << errors[0];
        EXPECT_GT(engine::AssetReport::ErrorCount(), 0);
    }
}

}  // namespace
