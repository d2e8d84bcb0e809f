/*
 * Paints a fixed set of UI pictures into an atlas from arithmetic alone. The small functions at
 * the top give signed distances, which combine into one distance per shape; Coverage turns that
 * into a soft-edged alpha, and a shader gives the colour at a point. Paint reserves a named region
 * in the atlas and runs the shader once for each pixel of it. Draw is the list of pictures, each
 * with its own size and shape in pixels.
 */
#include "engine/ui/ProceduralSprites.h"

#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

// Signed distances in pixels (negative inside), in the sprite's pixels with y down.
float Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// The radius shrinks the box first and comes off the result last, so the rounded shape still ends
// at `half`. With half 47 and radius 40, a point 47.5 above the centre has q = (-7, 40.5) and a
// distance of 0.5.
float Box(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// h places the nearest point along a-b, clamped so that the ends come out round. a and b must
// differ, since their squared distance is the divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    const Vector2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    const Vector2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    const Vector2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    // The sign of the winding, so the corners may come in either order. Below, d.x ends as the
    // smallest squared distance to an edge, and d.y is positive only where p is on the inner side
    // of all three.
    const float s = (e0.x * e2.y - e0.y * e2.x) > 0.0f ? 1.0f : -1.0f;
    const Vector2 d = glm::min(glm::min(Vector2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        Vector2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               Vector2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
}

float Union(float a, float b) { return std::min(a, b); }
float Subtract(float a, float b) { return std::max(a, -b); }
float Ring(Vector2 p, Vector2 centre, float radius, float thickness) {
    return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f;
}

// The edge is one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color Over(const Color& below, const Color& above) {
    const float alpha = above.w + below.w * (1.0f - above.w);
    // Nothing is visible here, and the division by alpha below would be by zero.
    if (alpha <= 0.0f) return Color(0.0f);
    const Vector3 rgb = (Vector3(above) * above.w + Vector3(below) * below.w * (1.0f - above.w)) / alpha;
    return Color(rgb, alpha);
}

Color Hex(unsigned rgb, float alpha = 1.0f) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

using Shader = std::function<Color(Vector2)>;

// A white shape: alpha is its coverage.
Shader White(std::function<float(Vector2)> distance, float alpha = 1.0f) {
    return [distance = std::move(distance), alpha](Vector2 p) { return Color(1.0f, 1.0f, 1.0f, Coverage(distance(p)) * alpha); };
}

void Paint(UIAtlas& atlas, const char* name, int size, const Shader& shade, float border = 0.0f) {
    Sprite* sprite = atlas.AddSprite(name, size, size, Vector4(border));
    // A picture that gets no sprite is skipped; the ones after it are still tried.
    if (!sprite) return;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The clamp keeps each channel within 0..255 once it is scaled to a byte.
            const Color c = glm::clamp(shade(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)),
                                       Color(0.0f), Color(1.0f));
            std::uint8_t* pixel = atlas.Pixel(sprite->X + x, sprite->Y + y);
            for (int k = 0; k < 4; ++k) pixel[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
}

}  // namespace

void ProceduralSprites::Draw(UIAtlas& atlas) {
    constexpr int kSize = 128;
    const Vector2 c(kSize * 0.5f);

    // The shape fills 1..95 of the 96 pixels. The border of 40 matches the corner radius and
    // leaves a 16-pixel middle (96 - 2 * 40) to stretch, so change size, radius and border
    // together.
    Paint(atlas, "Panel", 96, White([](Vector2 p) { return Box(p, Vector2(48.0f), Vector2(47.0f), 40.0f); }), 40.0f);
    Paint(atlas, "Circle", kSize, White([c](Vector2 p) { return Circle(p, c, 62.0f); }));
    Paint(atlas, "Ring", kSize, White([c](Vector2 p) { return Ring(p, c, 55.0f, 14.0f); }));

    // Layers go from the bottom up, so their order matters: the face hides the rim's colour inside
    // radius 52 and leaves a band of about 10 pixels showing.
    Paint(atlas, "Coin", kSize, [c](Vector2 p) {
        Color out(0.0f);
        out = Over(out, Hex(0xE09F1F, Coverage(Circle(p, c, 62.0f))));                 // rim
        out = Over(out, Hex(0xFFC93C, Coverage(Circle(p, c, 52.0f))));                 // face
        out = Over(out, Hex(0xE09F1F, Coverage(Ring(p, c, 38.0f, 5.0f))));             // inner ring
        out = Over(out, Hex(0xFFE9A6, 0.85f * Coverage(Segment(p, {34, 58}, {52, 34}, 5.0f))));  // shine
        return out;
    });

    Paint(atlas, "Dumbbell", kSize, White([](Vector2 p) {
        float d = Segment(p, {30, 64}, {98, 64}, 7.0f);
        d = Union(d, Box(p, {24, 64}, {10, 34}, 6.0f));
        d = Union(d, Box(p, {104, 64}, {10, 34}, 6.0f));
        d = Union(d, Box(p, {8, 64}, {6, 22}, 4.0f));
        d = Union(d, Box(p, {120, 64}, {6, 22}, 4.0f));
        return d;
    }));

    Paint(atlas, "Lock", kSize, White([](Vector2 p) {
        float shackle = Ring(p, {64, 50}, 26.0f, 12.0f);
        // Without this cut the ring's lower arc, reaching y = 82, would fill the top of the
        // keyhole, which starts at y = 73. The body starts at y = 56, so it hides the cut.
        shackle = std::max(shackle, p.y - 60.0f);  // only the arch and its legs above the body
        shackle = Union(shackle, Union(Segment(p, {38, 50}, {38, 70}, 6.0f), Segment(p, {90, 50}, {90, 70}, 6.0f)));
        float body = Box(p, {64, 88}, {42, 32}, 10.0f);
        const float keyhole = Union(Circle(p, {64, 82}, 9.0f), Segment(p, {64, 82}, {64, 102}, 4.0f));
        // The keyhole is taken from the body before the shackle joins.
        return Union(shackle, Subtract(body, keyhole));
    }));

    Paint(atlas, "Play", kSize, White([](Vector2 p) { return Triangle(p, {36, 20}, {108, 64}, {36, 108}) - 6.0f; }));

    Paint(atlas, "Cog", kSize, White([c](Vector2 p) {
        const Vector2 q = p - c;
        const float angle = std::atan2(q.y, q.x);
        constexpr float kTeeth = 8.0f;
        const float sector = 6.2831853f / kTeeth;
        // Folds the angle onto the nearest tooth, so one box along the x axis serves for all
        // eight: 50 degrees rounds to tooth 1 at 45 and leaves 5.
        const float local = angle - sector * std::round(angle / sector);
        const Vector2 r = glm::length(q) * Vector2(std::cos(local), std::sin(local));
        // Spans 38 to 62 from the centre: it starts inside the wheel's radius of 44, so no gap
        // shows between them.
        const float tooth = Box(r, {50, 0}, {12, 10}, 3.0f);
        const float wheel = Circle(p, c, 44.0f);
        return Subtract(Union(wheel, tooth), Circle(p, c, 18.0f));
    }));

    Paint(atlas, "Cart", kSize, White([](Vector2 p) {
        float d = Segment(p, {8, 26}, {26, 26}, 6.0f);                       // handle
        d = Union(d, Segment(p, {26, 26}, {40, 84}, 6.0f));                  // back
        d = Union(d, Triangle(p, {28, 34}, {120, 34}, {104, 80}) - 4.0f);    // basket
        // Fills the basket's lower left, which the triangle's slanting side leaves empty.
        d = Union(d, Box(p, {70, 62}, {38, 19}, 4.0f));
        d = Union(d, Segment(p, {40, 84}, {104, 84}, 5.0f));                 // base
        d = Union(d, Circle(p, {50, 106}, 11.0f));
        d = Union(d, Circle(p, {98, 106}, 11.0f));
        return d;
    }));

    Paint(atlas, "Check", kSize, White([](Vector2 p) {
        // Both strokes end at (52, 96), where their round caps make a smooth elbow.
        return Union(Segment(p, {22, 66}, {52, 96}, 11.0f), Segment(p, {52, 96}, {106, 32}, 11.0f));
    }));

    Paint(atlas, "JoystickBase", kSize * 2, [](Vector2 p) {
        // This sprite is 256 pixels wide, so it needs its own centre; c is at 64.
        const Vector2 centre(128.0f);
        // A dark see-through disc with a white rim reads on the light floor and on the sky.
        Color out = Hex(0x1A1A2E, 0.28f * Coverage(Circle(p, centre, 124.0f)));
        return Over(out, Color(1.0f, 1.0f, 1.0f, 0.9f * Coverage(Ring(p, centre, 118.0f, 9.0f))));
    });
    Paint(atlas, "JoystickHandle", kSize, [c](Vector2 p) {
        // The grey ring spans 52.5 to 59.5, just inside the disc's radius of 60, so it shades the
        // edge without widening the disc.
        Color out = Color(1.0f, 1.0f, 1.0f, Coverage(Circle(p, c, 60.0f)));
        return Over(out, Color(0.8f, 0.8f, 0.8f, Coverage(Ring(p, c, 56.0f, 7.0f))));
    });
    // Points up; the joystick turns it toward each of its directions.
    Paint(atlas, "JoystickArrow", 64, White([](Vector2 p) { return Triangle(p, {32, 10}, {56, 50}, {8, 50}) - 3.0f; }));
    // An arrowhead with a notch, pointing up: unmistakable at a glance whichever way it is turned.
    Paint(atlas, "EdgeArrow", 64, White([](Vector2 p) {
        // The notch's base, at y = 68, lies below the arrowhead's, so the cut opens at the bottom
        // and leaves two barbs.
        return Subtract(Triangle(p, {32, 4}, {58, 60}, {6, 60}) - 1.0f, Triangle(p, {32, 42}, {58, 68}, {6, 68}));
    }));
}

}  // namespace engine
