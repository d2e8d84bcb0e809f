#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/input/InputManagerBase.h"

#include <functional>

namespace engine {
class Input;
}

namespace platform {
class Joystick;
}

namespace CopperleafSDK {

// The game's input: steering from the on-screen joystick plus the keyboard axes, and the action
// button, pressed on screen or with buttons 0 and 1 of either game pad.
class InputManager : public InputManagerBase {
public:
    static inline InputEvent OnActionButtonDown;
    static inline InputEvent OnActionButtonUp;

protected:
    engine::Vector2 m_KeyboardInput{0.0f};  // (horizontal, vertical) of this frame

public:
    // The joystick is down, or a steering key is held.
    bool IsInputDown() const override;
    // Joystick plus keyboard in the arena's plane; not normalised.
    engine::Vector3 Direction3D() const;
    // The steering direction: Direction3D, or, when the camera turns with its target, Direction3D
    // read in the camera rig's space.
    engine::Vector3 Drag3D() override;
    engine::Vector2 Drag2D() const override;
    engine::Vector3 TouchPosition() const override;

    bool m_DoDebug() const;

    void ActionButtonDown();
    void ActionButtonUp();

    // The on-screen joystick steering reads: the HUD's, which the in-game screen hands over. None
    // reads as released.
    platform::Joystick* Joystick() const;

    // The on-screen action button's press and release animations, played when a game-pad button
    // stands in for it; set by the in-game screen.
    std::function<void()> ActionButtonDownFX;
    std::function<void()> ActionButtonUpFX;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Buttons 0 and 1 of pads 1 and 2 stand for the action button.
    static bool AnyActionPadButtonUp(const engine::Input& i_Input);
    static bool AnyActionPadButtonDown(const engine::Input& i_Input);
};

}  // namespace CopperleafSDK
