#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "game/screens/MenuManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace brawl_tests {

// The game as it runs headless, screens and all: the shipped assets with this test's --set
// overrides, the first scene, a data folder of its own. A finger taps buttons through the event
// system.
class ScreensWorld : public ConfigAssetFixture {
protected:
    void TearDown() override { m_Runner.Shutdown(); }

    // Builds the first scene at the stored counter and runs its first frame: the welcome screen.
    void Start(std::initializer_list<const char*> i_Settings = {}, int i_Counter = 0) {
        for (const char* setting : i_Settings) ASSERT_TRUE(engine::AssetOverrides::AddArgument(setting)) << setting;
        ASSERT_NE(CopperleafSDK::GameConfig::Instance(), nullptr);
        GameAssets::Load();
        ASSERT_EQ(engine::AssetReport::ErrorCount(), 0);
        CopperleafSDK::StorageManager::SetHighScoreLevel(i_Counter);
        MainScene::Build(scene());
        m_Runner.Step(1);
    }

    engine::Scene& scene() { return m_Runner.scene(); }
    static GameManager& flow() { return *GameManager::Instance(); }
    static MenuManager& menus() { return *MenuManager::Instance(); }
    platform::SimulatedAdNetwork& ads() { return *platform::SimulatedAdNetwork::Of(scene()); }
    template <typename T>
    static T& screen() {
        return *MenuManager::Instance()->GetMenuScreen<T>();
    }
    static bool Opened(const char* i_Screen) { return MenuManager::Instance()->IsScreenOpened(i_Screen); }

    // A press and a release in the middle of the button, a frame each.
    void Tap(const engine::Button* i_Button) {
        ASSERT_NE(i_Button, nullptr);
        const auto corners = i_Button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        engine::Input::Of(scene()).PressPointer(0, engine::Vector2(centre.x, centre.y));
        m_Runner.Step(1);
        engine::Input::Of(scene()).ReleasePointer(0);
        m_Runner.Step(1);
    }

    void Seconds(float i_Seconds) { m_Runner.Step(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }

    DataFolderSandbox m_Data;
    ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
};

}  // namespace brawl_tests
