#pragma once

#include "platform/tween/Tween.h"

#include "engine/core/Math.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace platform {

// Tweens of a UI element, made by its scene's TweenManager. The element is their target: they
// stop with KillTweensOf(element) and die quietly with its object.

Tween ColorTo(engine::Graphic& graphic, const engine::Color& end, float duration);
Tween SizeTo(engine::RectTransform& rect, const engine::Vector2& end, float duration);
Tween AnchoredMoveTo(engine::RectTransform& rect, const engine::Vector2& end, float duration);

}  // namespace platform
