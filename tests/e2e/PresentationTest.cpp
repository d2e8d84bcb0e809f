#include "app/LevelSim.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/EngineContext.h"
#include "engine/input/Input.h"
#include "framework/core/GameConfig.h"
#include "framework/input/ScriptedScreenControls.h"
#include "game/input/Autopilot.h"
#include "game/input/AutopilotSettings.h"
#include "game/input/ScreenAutopilot.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The autopilot plays the shipped levels in this process, as `brawl sim --autopilot` does, once
// as a headless run and once doing the work only a window needs (the floppy bones, the bones'
// poses, the labels facing the camera): the level lines must not tell the two apart.
class PresentationTest : public brawl_tests::ConfigAssetFixture {
protected:
    std::string Play(bool i_Presented) {
        // Each run from a fresh engine, as each `brawl sim` is a process of its own.
        engine::EngineContext::Reset();
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
        CopperleafSDK::RegisterConfigAssetLoaders();
        GameAssets::Load();
        EXPECT_EQ(engine::AssetReport::ErrorCount(), 0);
        std::ostringstream lines;
        {
            engine::HeadlessRunner runner(7);
            engine::Application::SetHeadless(!i_Presented);
            MainScene::Build(runner.scene());
            engine::Input::Of(runner.scene())
                .AdoptSource(std::make_unique<Autopilot>(runner.scene(),
                                                         std::make_unique<CopperleafSDK::ScriptedScreenControls>()));
            // The screens' autopilot taps through the welcome and result screens, as in `brawl sim`.
            engine::Input::Of(runner.scene())
                .AdoptSource(std::make_unique<ScreenAutopilot>(runner.scene(), AutopilotSettings::Asset()));
            brawl::SimOptions options;
            options.Levels = 8;
            options.Json = true;
            brawl::PlayLevels(runner, options, lines);
            runner.Shutdown();
        }
        return lines.str();
    }

    brawl_tests::DataFolderSandbox m_Data;
};

TEST_F(PresentationTest, LevelsPlayTheSameWithTheWindowsWorkAsWithout) {
    const std::string headless = Play(false);
    const std::string presented = Play(true);
    EXPECT_NE(headless.find("\"kills\":1"), std::string::npos) << "someone got knocked off: " << headless;
    EXPECT_EQ(presented, headless);
}

}  // namespace
