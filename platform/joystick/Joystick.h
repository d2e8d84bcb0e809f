#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace platform {

// Where the joystick's base sits while a finger works it.
enum class JoystickType {
    Fixed,     // stays at its rest place
    Floating,  // jumps to where the finger lands
    Dynamic,   // jumps there, and follows a finger that drags past its edge
};

// Which axes of the joystick's direction count.
enum class AxisOptions { Both, Horizontal, Vertical };

// The on-screen joystick's state: a base circle in screen pixels (from the bottom-left corner)
// and the direction of the finger within it, after the dead zone, the axis choice and snapping.
// The window draws it and routes a finger to PointerDown/Drag/PointerUp; a bot holds a direction
// with HoldDirection. Changing Type at run time (the "variable" joystick) takes effect at the
// next press.
class Joystick : public engine::Component {
public:
    // Raised by every joystick after a press has set IsPointerDown, and after a release has
    // cleared it; the game's input manager listens.
    static inline engine::Event<> OnAnyPointerDown;
    static inline engine::Event<> OnAnyPointerUp;

    JoystickType Type = JoystickType::Fixed;
    AxisOptions Axes = AxisOptions::Both;
    float DeadZone = 0.0f;  // a push shorter than this (0..1 of the radius) reads as none
    bool SnapX = false;     // the axis reads -1, 0 or 1
    bool SnapY = false;
    float HandleRange = 1.0f;  // how far the drawn handle travels, in radii
    engine::Vector2 RestCenter{540.0f, 360.0f};
    float Radius = 160.0f;

    // Each axis -1..1; zero while released.
    engine::Vector2 Direction() const { return m_Input; }
    float Horizontal() const { return m_Input.x; }
    float Vertical() const { return m_Input.y; }
    bool IsPointerDown() const { return m_IsPointerDown; }

    // The base's centre and the handle, in pixels, for drawing.
    engine::Vector2 Center() const { return m_IsPointerDown ? m_Center : RestCenter; }
    engine::Vector2 HandlePosition() const { return Center() + m_Input * Radius * HandleRange; }

    // A finger lands; a second press while one is down only drags.
    void PointerDown(const engine::Vector2& i_ScreenPoint);
    // Ignored while released.
    void Drag(const engine::Vector2& i_ScreenPoint);
    // Ignored while released.
    void PointerUp();
    // Held at this direction (longer than 1 is shortened), pressed first if it was released.
    void HoldDirection(const engine::Vector2& i_Direction);

protected:
    // A hidden control drops its press without the release call: hiding the screen is no release.
    void OnDisable() override;

private:
    void FollowFinger(const engine::Vector2& i_ScreenPoint);
    engine::Vector2 Shape(engine::Vector2 i_Raw) const;
    void Press();

    engine::Vector2 m_Input{0.0f, 0.0f};
    engine::Vector2 m_Center{0.0f, 0.0f};
    bool m_IsPointerDown = false;
    bool m_ReportedBadRadius = false;
};

}  // namespace platform
