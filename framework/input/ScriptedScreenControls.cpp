/*
 * Drives the HUD's joystick and the input manager's action button, from script lines or direct
 * calls. The joystick calls note what is held in m_Hold and m_Held before passing it on, so that
 * Follow can press again on a joystick that dropped the finger or took another's place.
 */
#include "framework/input/ScriptedScreenControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/input/InputManager.h"
#include "framework/input/ScreenControlLine.h"
#include "framework/ui/HUDManager.h"
#include "platform/joystick/Joystick.h"

namespace CopperleafSDK {

platform::Joystick* ScriptedScreenControls::Joystick() {
    HUDManager* hud = HUDManager::Instance();
    if (!hud) return nullptr;
    platform::Joystick* joystick = hud->Joystick.Get();
    if (!joystick) {
        engine::GameObject* object = hud->scene().CreateGameObject("Joystick", &hud->transform());
        joystick = object->AddComponent<platform::Joystick>();
        hud->Joystick = joystick;
    }
    m_Driven = joystick;
    return joystick;
}

void ScriptedScreenControls::Control(const engine::ControlLine& i_Line) {
    ScreenControlLine line;
    if (const std::string error = ScreenControlLine::Read(i_Line, line); !error.empty()) {
        engine::Log::Warning("The on-screen controls skip a script line: {}", error);
        return;
    }
    line.ApplyTo(*this);
}

void ScriptedScreenControls::Follow() {
    const HUDManager* hud = HUDManager::Existing();
    if (m_Hold == Hold::None || !hud) return;
    // Read straight from the HUD, not through Joystick(), so following a hold never creates a
    // joystick; with none shown the hold just waits.
    platform::Joystick* shown = hud->Joystick.Get();
    // A joystick that was hidden dropped the finger; shown again, it gets it back.
    if (!shown || !shown->IsActiveAndEnabled() || (shown == m_Driven.Get() && shown->IsPointerDown())) return;
    m_Driven = shown;
    if (m_Hold == Hold::Direction) {
        shown->HoldDirection(m_Held);
    } else {
        shown->PointerDown(m_Held);
    }
}

// The hold is stored even when there is no HUD to supply a joystick; Follow applies it once one is
// shown.
void ScriptedScreenControls::JoystickDirection(const engine::Vector2& i_Direction) {
    m_Hold = Hold::Direction;
    m_Held = i_Direction;
    if (platform::Joystick* joystick = Joystick()) joystick->HoldDirection(i_Direction);
}

void ScriptedScreenControls::JoystickPress(const engine::Vector2& i_ScreenPoint) {
    m_Hold = Hold::Finger;
    m_Held = i_ScreenPoint;
    if (platform::Joystick* joystick = Joystick()) joystick->PointerDown(i_ScreenPoint);
}

void ScriptedScreenControls::JoystickDrag(const engine::Vector2& i_ScreenPoint) {
    // Under Hold::Direction m_Held is a pair of axis values; pixels written over it would reach
    // HoldDirection through Follow.
    if (m_Hold == Hold::Finger) m_Held = i_ScreenPoint;
    if (platform::Joystick* joystick = Joystick()) joystick->Drag(i_ScreenPoint);
}

void ScriptedScreenControls::JoystickRelease() {
    // Cleared whether or not a joystick is reached, or Follow would press it again.
    m_Hold = Hold::None;
    if (platform::Joystick* joystick = Joystick()) joystick->PointerUp();
}

void ScriptedScreenControls::ActionButtonDown() {
    if (InputManager* manager = InputManager::Instance()) manager->ActionButtonDown();
}

void ScriptedScreenControls::ActionButtonUp() {
    if (InputManager* manager = InputManager::Instance()) manager->ActionButtonUp();
}

}  // namespace CopperleafSDK
