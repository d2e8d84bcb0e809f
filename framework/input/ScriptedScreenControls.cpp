#include "framework/input/ScriptedScreenControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/input/InputManager.h"
#include "platform/joystick/Joystick.h"

namespace CopperleafSDK {

platform::Joystick* ScriptedScreenControls::Joystick() {
    InputManager* manager = InputManager::Instance();
    if (!manager) return nullptr;
    if (platform::Joystick* joystick = manager->Joystick()) return joystick;
    engine::GameObject* object = manager->scene().CreateGameObject("Joystick", &manager->transform());
    auto* joystick = object->AddComponent<platform::Joystick>();
    manager->SetJoystick(joystick);
    return joystick;
}

void ScriptedScreenControls::JoystickDirection(const engine::Vector2& i_Direction) {
    if (platform::Joystick* joystick = Joystick()) joystick->HoldDirection(i_Direction);
}

void ScriptedScreenControls::JoystickPress(const engine::Vector2& i_ScreenPoint) {
    if (platform::Joystick* joystick = Joystick()) joystick->PointerDown(i_ScreenPoint);
}

void ScriptedScreenControls::JoystickDrag(const engine::Vector2& i_ScreenPoint) {
    if (platform::Joystick* joystick = Joystick()) joystick->Drag(i_ScreenPoint);
}

void ScriptedScreenControls::JoystickRelease() {
    if (platform::Joystick* joystick = Joystick()) joystick->PointerUp();
}

void ScriptedScreenControls::ActionButtonDown() {
    if (InputManager* manager = InputManager::Instance()) manager->ActionButtonDown();
}

void ScriptedScreenControls::ActionButtonUp() {
    if (InputManager* manager = InputManager::Instance()) manager->ActionButtonUp();
}

}  // namespace CopperleafSDK
