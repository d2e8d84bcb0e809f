#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;
struct UIDrawList;

// Something of the UI that draws into its RectTransform's rectangle (an image, a text) and that
// the pointer can hit. Its drawn colour is its colour times the tint a button's state gives it,
// with the alpha of the canvas groups above.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    // Whether the event system may pick it; off, the pointer passes through to what lies behind.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // Set by a button's colour transition; multiplies the colour when drawn.
    const Color& StateTint() const { return m_StateTint; }
    void SetStateTint(const Color& tint) { m_StateTint = tint; }
    Color DrawColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether a screen point (pixels from the bottom-left) falls inside the rectangle, for a
    // graphic that is a raycast target under no canvas group that lets the pointer through.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // Appends this graphic's triangles, in drawable pixels from the top-left corner of a screen
    // `screenHeight` pixels tall. Nothing for a graphic without a rectangle or wholly transparent.
    virtual void Draw(UIDrawList& list, float screenHeight) const = 0;

protected:
    // A point of the rectangle's own space, in drawable pixels from the top-left.
    Vector2 LocalToDrawable(const Vector2& local, float screenHeight) const;

private:
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_StateTint{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_RaycastTarget = true;
};

}  // namespace engine
