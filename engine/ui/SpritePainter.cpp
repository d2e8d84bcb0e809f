/*
 * Builds pictures from signed distances and writes them into an atlas. Distances combine into a
 * shape, Coverage or White makes a colour function of it, and Square wraps that with a name, size
 * and border as a source. A source is only a description: no pixel exists until PaintInto runs its
 * colour function over a sprite that already has a region in the atlas. The functions share no
 * state.
 */
#include "engine/ui/SpritePainter.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SpritePainter::Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// Rounding cuts the corner back: with half (10, 10) and radius 4, the point (10, 10) from the
// centre has q = (4, 4) and lies about 1.66 outside.
float SpritePainter::Box(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePainter::Segment(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    // Past an end, the distance is to that end: for a = (0, 0), b = (10, 0) and p = (13, 4), h is
    // clamped from 1.3 to 1 and the length is 5.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float SpritePainter::Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    const Vector2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    const Vector2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    const Vector2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    const float s = (e0.x * e2.y - e0.y * e2.x) > 0.0f ? 1.0f : -1.0f;
    // Each pair holds a squared distance to an edge and the side of it p is on; the minimum is
    // taken separately for the two.
    const Vector2 d = glm::min(glm::min(Vector2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        Vector2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               Vector2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
}

float SpritePainter::Ring(Vector2 p, Vector2 centre, float radius, float thickness) {
    return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f;
}

float SpritePainter::Union(float a, float b) { return std::min(a, b); }
float SpritePainter::Subtract(float a, float b) { return std::max(a, -b); }

float SpritePainter::Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color SpritePainter::Over(const Color& below, const Color& above) {
    const float alpha = above.w + below.w * (1.0f - above.w);
    if (alpha <= 0.0f) return Color(0.0f);
    // Colours are weighted by alpha, then divided by the total to stay straight: half-clear red
    // over half-clear blue gives alpha 0.75 and (0.67, 0, 0.33).
    const Vector3 rgb = (Vector3(above) * above.w + Vector3(below) * below.w * (1.0f - above.w)) / alpha;
    return Color(rgb, alpha);
}

Color SpritePainter::Hex(unsigned rgb, float alpha) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

std::function<Color(Vector2)> SpritePainter::White(Distance distance, float alpha) {
    return [distance = std::move(distance), alpha](Vector2 p) { return Color(1.0f, 1.0f, 1.0f, Coverage(distance(p)) * alpha); };
}

SpriteSource SpritePainter::Square(std::string name, int size, std::function<Color(Vector2)> shade, float border) {
    return SpriteSource{std::move(name), size, size, Vector4(border), std::move(shade)};
}

void SpritePainter::PaintInto(UIAtlas& atlas, const Sprite& sprite, const SpriteSource& source) {
    // An empty Shade would throw when called, and a source of another size would not fit the
    // sprite's region. Either way the atlas stays as it was and is not marked.
    if (!source.Shade || sprite.Width != source.Width || sprite.Height != source.Height) return;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            const Color c = glm::clamp(source.Shade(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)),
                                       Color(0.0f), Color(1.0f));
            std::uint8_t* pixel = atlas.Pixel(sprite.X + x, sprite.Y + y);
            for (int k = 0; k < 4; ++k) pixel[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
    // Marked once, after the last pixel is written.
    atlas.MarkChanged();
}

std::vector<SpriteSource> SpritePainter::GenericShapes() {
    constexpr int kSize = 128;
    // The shapes capture this by value, because they are called after this function has returned.
    const Vector2 c(kSize * 0.5f);
    return {
        Square("Panel", 96, White([](Vector2 p) { return Box(p, Vector2(48.0f), Vector2(47.0f), 40.0f); }), 40.0f),
        Square("Circle", kSize, White([c](Vector2 p) { return Circle(p, c, 62.0f); })),
        Square("Ring", kSize, White([c](Vector2 p) { return Ring(p, c, 55.0f, 14.0f); })),
    };
}

}  // namespace engine
