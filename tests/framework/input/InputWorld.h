/*
 * Gives the input tests a small running game and a way to hear its input events. The fixture adds
 * the configuration first, then the flow manager, the input manager and the joystick, and steps
 * one frame so that a test starts from a settled scene. The recorder subscribes to events that
 * belong to the classes rather than to an object, and writes down what it hears for as long as it
 * lives.
 */
#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/input/InputManager.h"
#include "framework/ui/HUDManager.h"
#include "game/level/GameManager.h"
#include "platform/joystick/Joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_tests {

// Hears the four input events by object and member, as the player fighter does, and notes what
// the input manager reads when each comes.
class InputEventRecorder {
public:
    // In the order heard. Public, so that tests can clear it between steps or add notes of their
    // own.
    std::vector<std::string> Heard;

    InputEventRecorder() {
        using CopperleafSDK::InputManager;
        using CopperleafSDK::InputManagerBase;
        InputManagerBase::OnPointerDown.Add(this, &InputEventRecorder::PointerDown);
        InputManagerBase::OnPointerUp.Add(this, &InputEventRecorder::PointerUp);
        InputManager::OnActionButtonDown.Add(this, &InputEventRecorder::ActionButtonDown);
        InputManager::OnActionButtonUp.Add(this, &InputEventRecorder::ActionButtonUp);
    }
    // The events outlive the recorder, so each handler added above has to come off here. One left
    // behind would be called on a destroyed object in a later test.
    ~InputEventRecorder() {
        using CopperleafSDK::InputManager;
        using CopperleafSDK::InputManagerBase;
        InputManagerBase::OnPointerDown.Remove(this, &InputEventRecorder::PointerDown);
        InputManagerBase::OnPointerUp.Remove(this, &InputEventRecorder::PointerUp);
        InputManager::OnActionButtonDown.Remove(this, &InputEventRecorder::ActionButtonDown);
        InputManager::OnActionButtonUp.Remove(this, &InputEventRecorder::ActionButtonUp);
    }
    // The events hold this object's address. A copy would not be registered, yet its destructor
    // would try to remove handlers.
    InputEventRecorder(const InputEventRecorder&) = delete;
    InputEventRecorder& operator=(const InputEventRecorder&) = delete;

private:
    // Asks the manager while the event is being raised, which shows whether its state changed
    // before or after the listeners were told. With no manager the note is left out.
    static std::string Steering() {
        CopperleafSDK::InputManager* input = CopperleafSDK::InputManager::Instance();
        return input && input->IsInputDown() ? " (steering)" : "";
    }
    void PointerDown() { Heard.push_back("OnPointerDown" + Steering()); }
    void PointerUp() { Heard.push_back("OnPointerUp" + Steering()); }
    void ActionButtonDown() { Heard.emplace_back("OnActionButtonDown"); }
    void ActionButtonUp() { Heard.emplace_back("OnActionButtonUp"); }
};

// A headless world with a configuration of defaults, the game-flow manager past its first reset,
// the input manager and a joystick handed to it, as the in-game screen hands over its own.
class InputWorld : public testing::Test {
protected:
    InputWorld() {
        // Resources takes ownership. The plain pointer is kept so that a test can change settings
        // in the configuration the game reads.
        m_Config = engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        flow = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
        input = scene().CreateGameObject("InputManager")->AddComponent<CopperleafSDK::InputManager>();
        joystick = scene().CreateGameObject("Joystick")->AddComponent<platform::Joystick>();
        // Round numbers make deflections easy to work out: 50 pixels from the centre is 0.5.
        joystick->RestCenter = engine::Vector2(200, 200);
        joystick->Radius = 100;
        CopperleafSDK::HUDManager::Instance()->Joystick = joystick;
        runner.Step(1);
    }

    // Runs before the members are destroyed, so the shutdown still finds log alive, which is
    // declared after runner and would go first.
    ~InputWorld() override { runner.Shutdown(); }

    engine::Scene& scene() { return runner.scene(); }
    CopperleafSDK::GameConfig& config() { return *m_Config; }
    engine::Input& devices() { return engine::Input::Of(scene()); }
    void Play() { flow->StartGame(); }
    // Device changes made by a test reach the manager with this step.
    void Frame() { runner.Step(1); }

    // Compares with a small tolerance per axis, for values that come out of square roots and
    // rotations.
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }

    engine::HeadlessRunner runner;
    engine::LogCapture log;
    // The scene owns the three components; these pointers are not to be deleted, nor used after
    // the shutdown.
    GameManager* flow = nullptr;
    CopperleafSDK::InputManager* input = nullptr;
    platform::Joystick* joystick = nullptr;

private:
    CopperleafSDK::GameConfig* m_Config = nullptr;
};

}  // namespace input_tests
