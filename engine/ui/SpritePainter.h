#pragma once

#include "engine/core/Math.h"
#include "engine/ui/SpriteSource.h"

#include <functional>
#include <vector>

namespace engine {

class UIAtlas;
struct Sprite;

// Draws pictures from signed distances (in pixels, negative inside), so that no art file ships:
// shapes to combine, colours to layer, and the painting of a source into the atlas. The engine's
// own generic shapes, "Panel" (a rounded rectangle for slicing), "Circle" and "Ring", are white so
// that an image's colour tints them.
class SpritePainter {
public:
    using Distance = std::function<float(Vector2)>;

    static float Circle(Vector2 p, Vector2 centre, float radius);
    // A rectangle of half size `half` with corners rounded by `radius`.
    static float Box(Vector2 p, Vector2 centre, Vector2 half, float radius);
    // A capsule round the segment a-b.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float radius);
    static float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2);
    static float Ring(Vector2 p, Vector2 centre, float radius, float thickness);
    static float Union(float a, float b);
    static float Subtract(float a, float b);

    // How much of a pixel a shape covers, 0..1, from its distance at the pixel's centre.
    static float Coverage(float distance);
    // `above` laid over `below`.
    static Color Over(const Color& below, const Color& above);
    // 0xRRGGBB.
    static Color Hex(unsigned rgb, float alpha = 1.0f);
    // A white shape: its alpha is its coverage.
    static std::function<Color(Vector2)> White(Distance distance, float alpha = 1.0f);

    // A square source.
    static SpriteSource Square(std::string name, int size, std::function<Color(Vector2)> shade, float border = 0.0f);
    // Paints a source into the region of a sprite of the source's size.
    static void PaintInto(UIAtlas& atlas, const Sprite& sprite, const SpriteSource& source);

    // "Panel", "Circle" and "Ring", which every atlas has.
    static std::vector<SpriteSource> GenericShapes();
};

}  // namespace engine
