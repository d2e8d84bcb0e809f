// The overlay is built where Dear ImGui is found (the desktop build).
#ifdef BRAWL_TUNING_OVERLAY
#include "app/tuning/TuningPanel.h"

#include "engine/assets/AssetOverrides.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using CopperleafSDK::GameConfig;
using CopperleafSDK::GameSettings;
using engine::Json;
using engine::JsonWriter;

// The panel in an ImGui context with no window behind it: frames are built, never drawn.
class TuningPanelTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        std::random_device random;
        m_File = std::filesystem::temp_directory_path() / ("brawl-tuning-" + std::to_string(random()) + ".json");
    }
    void TearDown() override {
        ImGui::DestroyContext();
        std::filesystem::remove(m_File);
    }
    static void Frame(brawl::TuningPanel& panel) {
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        panel.Draw();
        ImGui::Render();
    }
    std::filesystem::path m_File;
    brawl_tests::ShippedAssets m_Shipped;
};

// A filter that every field's path matches puts an editor on every field of both assets at once;
// building them, frame after frame, changes no value.
TEST_F(TuningPanelTest, EveryFieldGetsAnEditorThatChangesNothingByItself) {
    ASSERT_NE(GameConfig::Instance(), nullptr);
    ASSERT_NE(GameSettings::Instance(), nullptr);
    const Json config = JsonWriter::Write(*GameConfig::Instance());
    const Json settings = JsonWriter::Write(*GameSettings::Instance());
    brawl::TuningPanel panel(m_File);
    panel.SetFilter(".");
    for (int i = 0; i < 3; ++i) Frame(panel);
    EXPECT_EQ(JsonWriter::Write(*GameConfig::Instance()), config);
    EXPECT_EQ(JsonWriter::Write(*GameSettings::Instance()), settings);
}

// "Save" writes what differs from the asset files, the run's --set included; the file loads back
// to the configuration in use.
TEST_F(TuningPanelTest, SaveWritesWhatDiffersFromTheFilesAndLoadsBackToIt) {
    engine::AssetOverrides::Add("GamePlay.BonusPerKillMoney", "25");
    GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(GameSettings::Instance(), nullptr);
    config->Camera.ZoomData.MinZoom = -9.5f;
    GameSettings::Instance()->BuildSettings.IsDeveloperMode = !GameSettings::Instance()->BuildSettings.IsDeveloperMode;
    const Json inUse = JsonWriter::Write(*config);
    brawl::TuningPanel panel(m_File);
    ASSERT_TRUE(panel.Save()) << panel.Status();
    EXPECT_EQ(panel.Status().rfind("Saved 3 values", 0), 0u) << panel.Status();

    std::ifstream in(m_File);
    const Json saved = Json::parse(in);
    EXPECT_EQ(saved, (Json{{"GameConfig.GamePlay.BonusPerKillMoney", 25},
                           {"GameConfig.Camera.ZoomData.MinZoom", -9.5},
                           {"GameSettings.BuildSettings.IsDeveloperMode", GameSettings::Instance()->BuildSettings.IsDeveloperMode}}));
    // The configuration again from its files, with the saved file's overrides only.
    engine::EngineContext::ReloadAssets();
    engine::AssetOverrides::Clear();
    ASSERT_TRUE(engine::AssetOverrides::AddFile(m_File.string()));
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_EQ(JsonWriter::Write(*GameConfig::Instance()), inUse);
}

TEST_F(TuningPanelTest, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    ASSERT_NE(GameConfig::Instance(), nullptr);
    brawl::TuningPanel panel(m_File.parent_path() / "no-such-folder" / "tuning.json");
    EXPECT_FALSE(panel.Save());
    EXPECT_EQ(panel.Status().rfind("Not saved: cannot write", 0), 0u) << panel.Status();
}

}  // namespace

#endif
