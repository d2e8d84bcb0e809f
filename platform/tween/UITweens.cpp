/*
 * Builds colour, size and position tweens for UI elements by handing the scene's manager a getter,
 * a setter and an end value. The lambdas hold bare pointers, so SetTarget is needed: it lets a
 * tick notice that the element is gone before the setter runs.
 */
#include "platform/tween/UITweens.h"

#include "platform/tween/TweenManager.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace platform {

namespace {

TweenManager& ManagerOf(const engine::Component& element) { return TweenManager::Of(element.scene()); }

}  // namespace

Tween ColorTo(engine::Graphic& graphic, const engine::Color& end, float duration) {
    engine::Graphic* g = &graphic;
    return ManagerOf(graphic)
        .To([g] { return g->GetColor(); }, [g](const engine::Vector4& v) { g->SetColor(v); }, end, duration)
        .SetTarget(graphic);
}

Tween SizeTo(engine::RectTransform& rect, const engine::Vector2& end, float duration) {
    engine::RectTransform* r = &rect;
    return ManagerOf(rect)
        .To([r] { return r->Size(); }, [r](const engine::Vector2& v) { r->SetSize(v); }, end, duration)
        .SetTarget(rect);
}

// Has the same target as SizeTo on this rect, so killing by element stops both.
Tween AnchoredMoveTo(engine::RectTransform& rect, const engine::Vector2& end, float duration) {
    engine::RectTransform* r = &rect;
    return ManagerOf(rect)
        .To([r] { return r->AnchoredPosition(); }, [r](const engine::Vector2& v) { r->SetAnchoredPosition(v); }, end,
            duration)
        .SetTarget(rect);
}

}  // namespace platform
