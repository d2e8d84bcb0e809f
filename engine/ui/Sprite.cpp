/*
 * Turns a sprite's pixel rectangle into 0..1 atlas coordinates by dividing by the atlas size.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/UIDrawList.h"

namespace engine {

namespace {
Vector2 AtlasSize(const UIImage* texture) {
    // A missing or empty texture counts as 1x1, which avoids a division by zero.
    if (!texture || texture->Width <= 0 || texture->Height <= 0) return Vector2(1.0f);
    return Vector2(static_cast<float>(texture->Width), static_cast<float>(texture->Height));
}
}  // namespace

Vector2 Sprite::UVMin() const { return Vector2(static_cast<float>(X), static_cast<float>(Y)) / AtlasSize(Texture); }

Vector2 Sprite::UVMax() const {
    return Vector2(static_cast<float>(X + Width), static_cast<float>(Y + Height)) / AtlasSize(Texture);
}

Vector2 Sprite::UVAt(const Vector2& normalized) const {
    const Vector2 min = UVMin();
    const Vector2 max = UVMax();
    // The vertical axis flips: an upward 0 maps to max.y, the region's bottom edge.
    return Vector2(min.x + (max.x - min.x) * normalized.x, max.y + (min.y - max.y) * normalized.y);
}

}  // namespace engine
