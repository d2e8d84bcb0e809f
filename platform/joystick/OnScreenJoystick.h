#pragma once

#include "engine/core/Component.h"
#include "engine/core/HierarchyCache.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace platform {

class Joystick;

// Puts a Joystick on the screen: its object's rectangle is the touch area (it needs a graphic
// that is a raycast target, clear or not), the first finger that lands there works the joystick,
// and the Base and Handle images are moved to where the joystick says. The base's rest place and
// size are the Rest rectangle's (a child of the area laid out like any other), so the joystick's
// RestCenter and Radius follow the screen's size. While released, a floating or dynamic
// joystick's drawing dims to RestAlpha at its rest place. Headless only the joystick's rest place
// and radius are kept up to date, taken again when the screen or the rest rectangle's pose or
// settings changed: nothing is drawn.
class OnScreenJoystick : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IDragHandler {
public:
    engine::Ref<Joystick> m_Joystick;
    engine::Ref<engine::RectTransform> m_Rest;
    engine::Ref<engine::Image> m_Base;
    engine::Ref<engine::Image> m_Handle;
    // Drawn at the dead zone's edge when the joystick has one.
    engine::Ref<engine::Image> m_DeadZone;
    float RestAlpha = 0.5f;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

    // Takes the rest place and radius from the layout, and moves the drawing to the joystick.
    void Refresh();

protected:
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeLabel() const override { return "OnScreenJoystick"; }

private:
    // Places an image's centre at a screen point, its size a diameter in screen pixels.
    void Place(engine::Image* image, const engine::Vector2& screenPoint, float diameter, float alpha) const;

    // What the rest place was taken from: the screen (which lays out the rectangles above the
    // rest), the rest rectangle's pose and its own layout settings.
    struct RestLayout {
        int ScreenWidth = 0;
        int ScreenHeight = 0;
        std::uint64_t WorldVersion = 0;
        engine::Vector2 SizeDelta{-1.0f};
        engine::Vector2 AnchorMin{-1.0f};
        engine::Vector2 AnchorMax{-1.0f};
        engine::Vector2 Pivot{-1.0f};
        bool operator==(const RestLayout&) const = default;
    };
    static RestLayout RestLayoutOf(const engine::RectTransform& rest);
    bool RestLayoutChanged() const;

    int m_PointerId = -1;  // the finger working the joystick; -1 while none
    engine::HierarchyCache<engine::Canvas*> m_Canvas;
    RestLayout m_RestLayout;
};

}  // namespace platform
