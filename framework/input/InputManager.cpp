/*
 * Merges the on-screen joystick, the keyboard axes and two game pads into one steering vector and
 * one pair of action-button events. While the game is Playing, Update raises the action events and
 * stores the keyboard axes in m_KeyboardInput. Steering reads start from Drag2D, which adds that
 * stored value to the joystick's direction; Direction3D lays the sum on the horizontal plane, and
 * Drag3D may turn it with the camera. The joystick's pointer events are hooked up in OnEnable and
 * released in OnDisable.
 */
#include "framework/input/InputManager.h"

#include "engine/input/Input.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/core/GameConfig.h"
#include "framework/ui/HUDManager.h"
#include "framework/util/ExtensionMethods.h"
#include "game/level/GameManager.h"
#include "platform/joystick/Joystick.h"

namespace CopperleafSDK {

namespace {
constexpr int kActionButtons[] = {0, 1};
constexpr int kActionPads[] = {1, 2};
}  // namespace

void InputManager::OnEnable() {
    InputManagerBase::OnEnable();
    // These events are static and can outlive this object, so OnDisable must remove the same two
    // handlers, or a raise could still reach a disabled or destroyed manager.
    platform::Joystick::OnAnyPointerDown.Add(this, &InputManager::InputDown);
    platform::Joystick::OnAnyPointerUp.Add(this, &InputManager::InputUp);
}

void InputManager::OnDisable() {
    InputManagerBase::OnDisable();
    platform::Joystick::OnAnyPointerDown.Remove(this, &InputManager::InputDown);
    platform::Joystick::OnAnyPointerUp.Remove(this, &InputManager::InputUp);
}

platform::Joystick* InputManager::Joystick() const {
    // Existing never creates a HUD, so reading the input before one is registered or during
    // teardown just yields null.
    const HUDManager* hud = HUDManager::Existing();
    return hud ? hud->Joystick.Get() : nullptr;
}

bool InputManager::IsInputDown() const {
    const platform::Joystick* joystick = Joystick();
    // The squared length is compared, so the keyboard counts from a length of about 0.00001.
    return (joystick && joystick->IsPointerDown()) || glm::dot(m_KeyboardInput, m_KeyboardInput) >= 1e-10f;
}

engine::Vector3 InputManager::Direction3D() const {
    const engine::Vector2 direction = Drag2D();
    // The 2D y becomes z: (0.5, 1) turns into (0.5, 0, 1).
    return engine::Vector3(direction.x, 0.0f, direction.y);
}

engine::Vector3 InputManager::Drag3D() {
    const GameConfig* config = GameConfig::Instance();
    if (config && config->Camera.CameraMouvements.DoRotateWithTarget) {
        if (CameraBehaviour* camera = CameraBehaviour::Instance()) {
            return camera->transform().TransformDirection(Direction3D());
        }
    }
    return Direction3D();
}

engine::Vector2 InputManager::Drag2D() const {
    const platform::Joystick* joystick = Joystick();
    const engine::Vector2 direction = joystick ? joystick->Direction() : engine::Vector2(0.0f);
    // The sum is not clamped: joystick (1, 0) plus keyboard (1, 0) gives (2, 0).
    return direction + m_KeyboardInput;
}

engine::Vector3 InputManager::TouchPosition() const { return InputManagerBase::TouchPosition(); }

bool InputManager::m_DoDebug() const {
    const GameConfig* config = GameConfig::Instance();
    return config && config->Debug.IsDebugMode();
}

void InputManager::ActionButtonDown() { OnActionButtonDown.Raise(); }

void InputManager::ActionButtonUp() { OnActionButtonUp.Raise(); }

bool InputManager::AnyActionPadButtonUp(const engine::Input& i_Input) {
    for (int pad : kActionPads) {
        for (int button : kActionButtons) {
            // The first match ends the search, so two pad buttons released in the same frame raise
            // a single event.
            if (i_Input.GetPadButtonUp(pad, button)) return true;
        }
    }
    return false;
}

bool InputManager::AnyActionPadButtonDown(const engine::Input& i_Input) {
    for (int pad : kActionPads) {
        for (int button : kActionButtons) {
            if (i_Input.GetPadButtonDown(pad, button)) return true;
        }
    }
    return false;
}

void InputManager::Update() {
    InputManagerBase::Update();
    const GameManager* flow = GameManager::Instance();
    if (!flow || flow->GameState() != eGameState::Playing) return;

    const engine::Input& input = engine::Input::Of(scene());
    // A release comes before a press: a button let go and pressed again within a frame stays held.
    // Space is the keyboard's action button.
    if (input.GetKeyUp(engine::KeyCode::Space)) {
        ActionButtonUp();
        ExtensionMethods::InvokeSafe(ActionButtonUpFX);
    }
    if (input.GetKeyDown(engine::KeyCode::Space)) {
        ActionButtonDown();
        ExtensionMethods::InvokeSafe(ActionButtonDownFX);
    }
    if (AnyActionPadButtonUp(input)) {
        ActionButtonUp();
        ExtensionMethods::InvokeSafe(ActionButtonUpFX);
        IsUsingGamePad = true;
    }
    if (AnyActionPadButtonDown(input)) {
        ActionButtonDown();
        ExtensionMethods::InvokeSafe(ActionButtonDownFX);
        IsUsingGamePad = true;
    }
    m_KeyboardInput = engine::Vector2(input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical"));
}

}  // namespace CopperleafSDK
