/*
 * Plays the game's first scene with simulated fingers and checks the on-screen controls before and
 * during a level. Pointer presses go in through the scene's input, a stepped frame lets the
 * controls process them, and the result is read from the input manager and from two global
 * counters hooked to its action button events. The pointer positions are pixels of a 540x960
 * window, so the fixture sets that resolution before it builds the scene.
 */
#include "game/ui/StopGapControls.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "framework/input/InputManager.h"
#include "game/level/GameManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "game/ui/StopGapActionButton.h"
#include "platform/joystick/Joystick.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::InputManager;
using engine::Vector2;

// Global because the handlers are free functions; they outlast a test, so SetUp() zeroes them.
int g_ActionDowns = 0;
int g_ActionUps = 0;
void CountDown() { ++g_ActionDowns; }
void CountUp() { ++g_ActionUps; }

// The first scene as the app builds it, with a finger on the screen of a 540x960 window.
class StopGapControlsTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        GameAssets::Load();
        // A missing asset stops the test here rather than showing up later as a puzzling control
        // failure.
        ASSERT_EQ(engine::AssetReport::ErrorCount(), 0);
        engine::Screen::SetResolution(540, 960);
        MainScene::Build(m_Runner.scene());
        // One frame runs before the controls are looked up and examined.
        m_Runner.Step(1);
        controls = m_Runner.scene().FindFirstObjectOfType<StopGapControls>();
        ASSERT_NE(controls, nullptr);
        g_ActionDowns = g_ActionUps = 0;
        InputManager::OnActionButtonDown.Add(&CountDown);
        InputManager::OnActionButtonUp.Add(&CountUp);
    }
    void TearDown() override {
        // The events are reached through the class and not through the scene, so handlers left on
        // them would go on counting in later tests.
        InputManager::OnActionButtonDown.Remove(&CountDown);
        InputManager::OnActionButtonUp.Remove(&CountUp);
        m_Runner.Shutdown();
        engine::Screen::Reset();
        ConfigAssetFixture::TearDown();
    }
    engine::Input& input() { return engine::Input::Of(m_Runner.scene()); }

    // Members are destroyed in reverse order, so the data folder and the shipped assets outlive
    // the runner that is built after them.
    brawl_tests::DataFolderSandbox m_Data;
    brawl_tests::ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    StopGapControls* controls = nullptr;
};

TEST_F(StopGapControlsTest, BeforeALevelItInvitesATapAndShowsNoActionButton) {
    EXPECT_EQ(controls->Hint()->GetText(), "Tap to play");
    EXPECT_EQ(controls->Title()->GetText(), "Level 1");
    EXPECT_FALSE(controls->ActionButton()->gameObject().ActiveSelf());
    // The manager must read the very joystick that the controls draw, not one of its own.
    EXPECT_EQ(InputManager::Instance()->Joystick(), controls->Joystick());
    engine::UIDrawList list;
    engine::BuildUIDrawList(m_Runner.scene(), list);
    EXPECT_FALSE(list.Vertices.empty());
}

TEST_F(StopGapControlsTest, InALevelTheDrawnJoystickSteersAndTheActionButtonPunches) {
    GameManager::Instance()->StartGame();
    // The button is checked only after a frame has run in the started level.
    m_Runner.Step(1);
    ASSERT_TRUE(controls->ActionButton()->gameObject().ActiveSelf());
    EXPECT_EQ(controls->Hint()->GetText(), "");

    // The joystick rests at (270, 180) with a radius of 80 in a 540x960 window.
    input().PressPointer(0, {270, 180});
    m_Runner.Step(1);
    // Up is positive y: (260 - 180) / 80 = 1, a drag of exactly one radius and so full deflection.
    input().MovePointer(0, {270, 260});
    m_Runner.Step(1);
    EXPECT_TRUE(InputManager::Instance()->IsInputDown());
    EXPECT_NEAR(InputManager::Instance()->Drag2D().y, 1.0f, 1e-4f);

    // A second finger on the action button (lower right) while the first steers.
    input().PressPointer(1, {445, 165});
    m_Runner.Step(1);
    // The press counts although pointer 0 is still held, so the two fingers are tracked apart.
    EXPECT_EQ(g_ActionDowns, 1);
    EXPECT_EQ(g_ActionUps, 0);
    input().ReleasePointer(1);
    m_Runner.Step(1);
    EXPECT_EQ(g_ActionUps, 1);
    EXPECT_TRUE(InputManager::Instance()->IsInputDown());  // still steering

    // Steering ends with the finger that began it; lifting pointer 1 above did not end it.
    input().ReleasePointer(0);
    m_Runner.Step(1);
    EXPECT_FALSE(InputManager::Instance()->IsInputDown());
}

}  // namespace
