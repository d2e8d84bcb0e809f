#include "platform/joystick/OnScreenJoystick.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "platform/joystick/Joystick.h"

namespace platform {

void OnScreenJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    Joystick* joystick = m_Joystick.Get();
    if (!joystick || m_PointerId >= 0) return;  // a second finger does not take it over
    Refresh();
    m_PointerId = eventData.pointerId;
    joystick->PointerDown(eventData.position);
    Refresh();
}

void OnScreenJoystick::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The handle follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void OnScreenJoystick::OnDrag(const engine::PointerEventData& eventData) {
    Joystick* joystick = m_Joystick.Get();
    if (!joystick || eventData.pointerId != m_PointerId) return;
    joystick->Drag(eventData.position);
    Refresh();
}

void OnScreenJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    Joystick* joystick = m_Joystick.Get();
    if (eventData.pointerId != m_PointerId) return;
    m_PointerId = -1;
    if (joystick) joystick->PointerUp();
    Refresh();
}

void OnScreenJoystick::OnDisable() {
    // Hiding the control is no release: the joystick drops its press by itself when hidden.
    m_PointerId = -1;
}

void OnScreenJoystick::LateUpdate() {
    // Headless nothing is drawn, so only a change of the rest place's layout is worth a refresh.
    if (engine::Application::IsHeadless() && !RestLayoutChanged()) return;
    Refresh();
}

bool OnScreenJoystick::RestLayoutChanged() const {
    const engine::RectTransform* rest = m_Rest.Get();
    if (!rest) return false;
    return RestLayoutOf(*rest) != m_RestLayout;
}

OnScreenJoystick::RestLayout OnScreenJoystick::RestLayoutOf(const engine::RectTransform& rest) {
    // Its own settings rather than its size: working the size out walks every rectangle above it.
    return RestLayout{engine::Screen::Width(), engine::Screen::Height(), rest.transform().WorldVersion(),
                      rest.SizeDelta(), rest.AnchorMin(), rest.AnchorMax(), rest.Pivot()};
}

void OnScreenJoystick::Refresh() {
    Joystick* joystick = m_Joystick.Get();
    const engine::RectTransform* rest = m_Rest.Get();
    if (!joystick || !rest) return;
    // The screen may have changed size since the canvas last laid out.
    engine::Canvas* canvas = m_Canvas.Get([this](engine::Canvas*& found) { found = gameObject().GetComponentInParent<engine::Canvas>(); });
    if (canvas) canvas->Refresh();
    const auto corners = rest->GetWorldCorners();
    m_RestLayout = RestLayoutOf(*rest);
    joystick->RestCenter = engine::Vector2((corners[0] + corners[2]) * 0.5f);
    joystick->Radius = (corners[2].x - corners[0].x) * 0.5f;
    // Only a window shows the drawing.
    if (engine::Application::IsHeadless()) return;

    const bool held = joystick->IsPointerDown();
    const float alpha = held || joystick->Type == JoystickType::Fixed ? 1.0f : RestAlpha;
    const float diameter = joystick->Radius * 2.0f;
    Place(m_Base.Get(), joystick->Center(), diameter, alpha);
    Place(m_Handle.Get(), joystick->HandlePosition(), diameter * 0.45f, alpha);
    engine::Image* deadZone = m_DeadZone.Get();
    if (deadZone) {
        deadZone->SetEnabled(joystick->DeadZone > 0.0f);
        Place(deadZone, joystick->Center(), diameter * joystick->DeadZone, alpha * 0.6f);
    }
}

void OnScreenJoystick::Place(engine::Image* image, const engine::Vector2& screenPoint, float diameter, float alpha) const {
    if (!image) return;
    engine::RectTransform* rect = image->rectTransform();
    if (!rect) return;
    rect->transform().SetPosition(engine::Vector3(screenPoint, 0.0f));
    // Sizes are canvas units: the parent's world scale turns pixels into them.
    const engine::Transform* parent = rect->transform().Parent();
    const float scale = parent ? parent->LossyScale().x : 1.0f;
    rect->SetSize(engine::Vector2(scale > 0.0f ? diameter / scale : diameter));
    engine::Color color = image->GetColor();
    color.w = alpha;
    image->SetColor(color);
}

}  // namespace platform
