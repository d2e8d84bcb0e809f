/*
 * Turns finger positions or a held direction into one direction vector. Both paths go through
 * Shape, which applies the axis choice, dead zone, length limit and snapping in that order, and
 * both announce a new press through Press. State is updated before an event is raised, so
 * listeners already read the new direction.
 */
#include "platform/joystick/Joystick.h"

#include "engine/core/Log.h"

#include <cmath>

namespace platform {

namespace {
// An axis keeps its sign when the push is within 67.5 degrees of it: eight ways with both snapped.
constexpr float kSnapShare = 0.38268343f;  // cos(67.5 degrees)

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void Joystick::PointerDown(const engine::Vector2& i_ScreenPoint) {
    if (m_IsPointerDown) {
        Drag(i_ScreenPoint);
        return;
    }
    m_Center = Type == JoystickType::Fixed ? RestCenter : i_ScreenPoint;
    FollowFinger(i_ScreenPoint);
    Press();
}

void Joystick::Drag(const engine::Vector2& i_ScreenPoint) {
    if (m_IsPointerDown) FollowFinger(i_ScreenPoint);
}

void Joystick::PointerUp() {
    if (!m_IsPointerDown) return;
    m_Input = engine::Vector2(0.0f);
    m_Center = RestCenter;
    m_IsPointerDown = false;
    OnAnyPointerUp.Raise();
}

// While a finger is down the base stays put, and the next Drag overwrites the held direction.
void Joystick::HoldDirection(const engine::Vector2& i_Direction) {
    if (!m_IsPointerDown) m_Center = RestCenter;
    m_Input = Shape(i_Direction);
    if (!m_IsPointerDown) Press();
}

void Joystick::OnDisable() {
    m_Input = engine::Vector2(0.0f);
    m_Center = RestCenter;
    m_IsPointerDown = false;
}

void Joystick::Press() {
    m_IsPointerDown = true;
    OnAnyPointerDown.Raise();
}

void Joystick::FollowFinger(const engine::Vector2& i_ScreenPoint) {
    // Written as a negation so that a NaN radius is caught too; the flag keeps the error from
    // repeating on each drag.
    if (!(Radius > 0.0f)) {
        if (!m_ReportedBadRadius) {
            m_ReportedBadRadius = true;
            engine::Log::Error("Joystick radius {} is not positive: the joystick reads no direction", Radius);
        }
        m_Input = engine::Vector2(0.0f);
        return;
    }
    engine::Vector2 raw = (i_ScreenPoint - m_Center) / Radius;
    const float reach = glm::length(raw);
    // With a radius of 160 and the finger 240 pixels right of the centre, reach is 1.5: the centre
    // moves 80 pixels and raw becomes (1, 0).
    if (Type == JoystickType::Dynamic && reach > 1.0f) {
        // The base slides after the finger so the handle stays on the edge.
        m_Center += raw / reach * (reach - 1.0f) * Radius;
        raw /= reach;
    }
    m_Input = Shape(raw);
}

engine::Vector2 Joystick::Shape(engine::Vector2 i_Raw) const {
    if (!std::isfinite(i_Raw.x) || !std::isfinite(i_Raw.y)) return engine::Vector2(0.0f);
    // The unused axis is dropped before measuring, so the dead zone judges only what counts.
    if (Axes == AxisOptions::Horizontal) i_Raw.y = 0.0f;
    if (Axes == AxisOptions::Vertical) i_Raw.x = 0.0f;
    const float reach = glm::length(i_Raw);
    if (reach <= 0.0f || reach < DeadZone) return engine::Vector2(0.0f);
    if (reach > 1.0f) {
        i_Raw /= reach;
    }
    // Scaling by reach lets the angle decide, not the strength: at 45 degrees a half push has 0.35
    // per axis against a share of 0.19, so both axes snap to full.
    const float share = kSnapShare * std::min(reach, 1.0f);
    if (SnapX) i_Raw.x = std::abs(i_Raw.x) > share ? Sign(i_Raw.x) : 0.0f;
    if (SnapY) i_Raw.y = std::abs(i_Raw.y) > share ? Sign(i_Raw.y) : 0.0f;
    return i_Raw;
}

}  // namespace platform
