/*
 * Gives graphics their drawn colour, hit test and pixel positions, looking up the rectangle,
 * canvas and canvas groups afresh on each call instead of keeping them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor() const {
    Color color = m_Color * m_StateTint;
    color.w *= CanvasGroup::AlphaAt(gameObject());
    return color;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!m_RaycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rect = rectTransform();
    if (!rect || !rect->ContainsWorldPoint(screenPoint)) return false;
    return CanvasGroup::BlocksRaycastsAt(gameObject());
}

// World y runs upward in screen pixels and drawable y downward, so it is flipped: at a height of
// 1080, world y 1000 becomes 80.
Vector2 Graphic::LocalToDrawable(const Vector2& local, float screenHeight) const {
    const Vector3 world = transform().TransformPoint(Vector3(local, 0.0f));
    return Vector2(world.x, screenHeight - world.y);
}

}  // namespace engine
