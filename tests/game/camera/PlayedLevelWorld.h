#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace played_tests {

using engine::Vector2;
using engine::Vector3;

// The game as the app runs it headless, on a 9:16 phone screen: the shipped configuration and
// assets, the first scene with its managers, a data folder of its own.
class PlayedLevelWorld : public brawl_tests::ConfigAssetFixture {
protected:
    // Where the joystick's ring and the PUNCH button with its charge steps end, as a share of the
    // screen's height from the bottom: the thumbs cover what lies below.
    static constexpr float k_ThumbZoneTop = 0.35f;

    void SetUp() override {
        ConfigAssetFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        ASSERT_NE(CopperleafSDK::GameConfig::Instance(), nullptr);
        ASSERT_NE(CopperleafSDK::GameSettings::Instance(), nullptr);
        GameAssets::Load();
        ASSERT_EQ(engine::AssetReport::ErrorCount(), 0);
    }

    void TearDown() override { m_Runner.Shutdown(); }

    // The first scene resuming at this stored counter, past its first frame (the level is built).
    void Build(int i_Counter) {
        CopperleafSDK::StorageManager::SetHighScoreLevel(i_Counter);
        MainScene::Build(scene());
        m_Runner.Step(1);
        ASSERT_NE(level(), nullptr);
    }

    // Built, started as a tap on the welcome screen does, and run until the camera's pose settles.
    void Play(int i_Counter) {
        ASSERT_NO_FATAL_FAILURE(Build(i_Counter));
        flow().StartGame();
        m_Runner.RunSeconds(1.5f);
    }

    engine::Scene& scene() { return m_Runner.scene(); }
    static GameManager& flow() { return *GameManager::Instance(); }
    static Level* level() { return Level::Current(); }
    static Player& player() { return *level()->Player.Get(); }

    std::vector<Enemy*> Bots() const {
        std::vector<Enemy*> bots;
        for (const auto& fighter : level()->Characters) {
            if (auto* bot = dynamic_cast<Enemy*>(fighter.Get())) bots.push_back(bot);
        }
        return bots;
    }

    // A world point on the screen, as a share of its width and height from the bottom-left.
    Vector2 OnScreen(const Vector3& i_World) {
        const engine::Camera* camera = engine::Camera::Main(scene());
        const Vector3 pixels = camera->WorldToScreenPoint(i_World);
        return {pixels.x / static_cast<float>(engine::Screen::Width()),
                pixels.y / static_cast<float>(engine::Screen::Height())};
    }

    bool InView(const Vector3& i_World) {
        const Vector2 at = OnScreen(i_World);
        return at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f;
    }

    // The middle of a fighter's body, standing or flung.
    static Vector3 Body(const CharacterBase& i_Fighter) { return i_Fighter.transform().Position() + Vector3(0.0f, 1.0f, 0.0f); }

    brawl_tests::DataFolderSandbox m_Data;
    brawl_tests::ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
};

}  // namespace played_tests
