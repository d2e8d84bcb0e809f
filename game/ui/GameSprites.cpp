/*
 * Draws the UI pictures from geometry, point by point. Most painters combine signed distances,
 * negative inside a shape, into one outline that SpritePainter::White turns into a white picture;
 * the coin and the joystick's disc and handle layer colours themselves. All builds the whole set
 * and Register moves it into the UI atlas.
 */
#include "game/ui/GameSprites.h"

#include "engine/ui/SpritePainter.h"
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Color;
using engine::SpritePainter;
using engine::Vector2;

// The shapes below use literal coordinates on this 128 grid, with y running downward, so a new
// size would need them rescaled too.
constexpr int k_Size = 128;

engine::SpriteSource Coin() {
    const Vector2 c(k_Size * 0.5f);
    return SpritePainter::Square("Coin", k_Size, [c](Vector2 p) {
        using P = SpritePainter;
        // Starts fully transparent and paints back to front, so the order of the layers matters:
        // each one covers those before it. Outside the rim's radius of 62 the picture stays clear.
        Color out(0.0f);
        out = P::Over(out, P::Hex(0xE09F1F, P::Coverage(P::Circle(p, c, 62.0f))));                 // rim
        out = P::Over(out, P::Hex(0xFFC93C, P::Coverage(P::Circle(p, c, 52.0f))));                 // face
        out = P::Over(out, P::Hex(0xE09F1F, P::Coverage(P::Ring(p, c, 38.0f, 5.0f))));             // inner ring
        out = P::Over(out, P::Hex(0xFFE9A6, 0.85f * P::Coverage(P::Segment(p, {34, 58}, {52, 34}, 5.0f))));  // shine
        return out;
    });
}

engine::SpriteSource Dumbbell() {
    return SpritePainter::Square("Dumbbell", k_Size, SpritePainter::White([](Vector2 p) {
        using P = SpritePainter;
        float d = P::Segment(p, {30, 64}, {98, 64}, 7.0f);
        d = P::Union(d, P::Box(p, {24, 64}, {10, 34}, 6.0f));
        d = P::Union(d, P::Box(p, {104, 64}, {10, 34}, 6.0f));
        d = P::Union(d, P::Box(p, {8, 64}, {6, 22}, 4.0f));
        d = P::Union(d, P::Box(p, {120, 64}, {6, 22}, 4.0f));
        return d;
    }));
}

engine::SpriteSource Lock() {
    return SpritePainter::Square("Lock", k_Size, SpritePainter::White([](Vector2 p) {
        using P = SpritePainter;
        float shackle = P::Ring(p, {64, 50}, 26.0f, 12.0f);
        // Taking the larger of two distances intersects the shapes: only the part of the ring with
        // y below 60 remains.
        shackle = std::max(shackle, p.y - 60.0f);  // only the arch and its legs above the body
        // The legs continue the ring straight down, at 64 - 26 = 38 and 64 + 26 = 90, and end at y
        // 70, inside the body, so no gap shows.
        shackle = P::Union(shackle, P::Union(P::Segment(p, {38, 50}, {38, 70}, 6.0f), P::Segment(p, {90, 50}, {90, 70}, 6.0f)));
        const float body = P::Box(p, {64, 88}, {42, 32}, 10.0f);
        const float keyhole = P::Union(P::Circle(p, {64, 82}, 9.0f), P::Segment(p, {64, 82}, {64, 102}, 4.0f));
        // The keyhole is cut from the body alone, before the shackle is joined on.
        return P::Union(shackle, P::Subtract(body, keyhole));
    }));
}

engine::SpriteSource Play() {
    return SpritePainter::Square("Play", k_Size, SpritePainter::White([](Vector2 p) {
        // Subtracting 6 from the distance moves the outline outward by 6, which also rounds the
        // corners.
        return SpritePainter::Triangle(p, {36, 20}, {108, 64}, {36, 108}) - 6.0f;
    }));
}

engine::SpriteSource Cog() {
    const Vector2 c(k_Size * 0.5f);
    return SpritePainter::Square("Cog", k_Size, SpritePainter::White([c](Vector2 p) {
        using P = SpritePainter;
        const Vector2 q = p - c;
        const float angle = std::atan2(q.y, q.x);
        constexpr float k_Teeth = 8.0f;
        const float sector = 6.2831853f / k_Teeth;
        // Folds the angle into the sector around the nearest tooth, so one box serves for eight. A
        // sector is 45 degrees: a point at 100 degrees rounds to tooth 2, at 90, and leaves 10
        // degrees.
        const float local = angle - sector * std::round(angle / sector);
        // Rebuilds the point at its own distance from the centre but at the folded angle, where
        // the single tooth lies along the x axis.
        const Vector2 r = glm::length(q) * Vector2(std::cos(local), std::sin(local));
        const float tooth = P::Box(r, {50, 0}, {12, 10}, 3.0f);
        const float wheel = P::Circle(p, c, 44.0f);
        // The hole is subtracted last, from wheel and teeth together.
        return P::Subtract(P::Union(wheel, tooth), P::Circle(p, c, 18.0f));
    }));
}

engine::SpriteSource Cart() {
    return SpritePainter::Square("Cart", k_Size, SpritePainter::White([](Vector2 p) {
        using P = SpritePainter;
        float d = P::Segment(p, {8, 26}, {26, 26}, 6.0f);                          // handle
        d = P::Union(d, P::Segment(p, {26, 26}, {40, 84}, 6.0f));                  // back
        // The slanted basket is a triangle grown by 4; the box after it fills out the middle.
        d = P::Union(d, P::Triangle(p, {28, 34}, {120, 34}, {104, 80}) - 4.0f);    // basket
        d = P::Union(d, P::Box(p, {70, 62}, {38, 19}, 4.0f));
        d = P::Union(d, P::Segment(p, {40, 84}, {104, 84}, 5.0f));                 // base
        d = P::Union(d, P::Circle(p, {50, 106}, 11.0f));
        d = P::Union(d, P::Circle(p, {98, 106}, 11.0f));
        return d;
    }));
}

engine::SpriteSource Check() {
    return SpritePainter::Square("Check", k_Size, SpritePainter::White([](Vector2 p) {
        // Both strokes share the point (52, 96), so they join without a gap at the bend.
        return SpritePainter::Union(SpritePainter::Segment(p, {22, 66}, {52, 96}, 11.0f),
                                    SpritePainter::Segment(p, {52, 96}, {106, 32}, 11.0f));
    }));
}

engine::SpriteSource JoystickBase() {
    // Twice the usual size, so the centre is 128 and the disc's radius of 124 leaves a margin of
    // 4.
    return SpritePainter::Square("JoystickBase", k_Size * 2, [](Vector2 p) {
        using P = SpritePainter;
        const Vector2 centre(128.0f);
        // A dark see-through disc with a white rim reads on the light floor and on the sky.
        const Color out = P::Hex(0x1A1A2E, 0.28f * P::Coverage(P::Circle(p, centre, 124.0f)));
        return P::Over(out, Color(1.0f, 1.0f, 1.0f, 0.9f * P::Coverage(P::Ring(p, centre, 118.0f, 9.0f))));
    });
}

engine::SpriteSource JoystickHandle() {
    const Vector2 c(k_Size * 0.5f);
    return SpritePainter::Square("JoystickHandle", k_Size, [c](Vector2 p) {
        using P = SpritePainter;
        const Color out = Color(1.0f, 1.0f, 1.0f, P::Coverage(P::Circle(p, c, 60.0f)));
        // The rim is light grey over white, so it stays darker than the disc when a tint
        // multiplies both.
        return P::Over(out, Color(0.8f, 0.8f, 0.8f, P::Coverage(P::Ring(p, c, 56.0f, 7.0f))));
    });
}

// Points up; the joystick turns it toward each of its directions.
engine::SpriteSource JoystickArrow() {
    return SpritePainter::Square("JoystickArrow", 64, SpritePainter::White([](Vector2 p) {
        return SpritePainter::Triangle(p, {32, 10}, {56, 50}, {8, 50}) - 3.0f;
    }));
}

// An arrowhead with a notch, pointing up: unmistakable at a glance whichever way it is turned.
engine::SpriteSource EdgeArrow() {
    return SpritePainter::Square("EdgeArrow", 64, SpritePainter::White([](Vector2 p) {
        // The second triangle has its tip at y 42, inside the first, and its base below it at 68.
        // Cutting it out leaves a notch about 36 wide at y 60, with a barb on either side.
        return SpritePainter::Subtract(SpritePainter::Triangle(p, {32, 4}, {58, 60}, {6, 60}) - 1.0f,
                                       SpritePainter::Triangle(p, {32, 42}, {58, 68}, {6, 68}));
    }));
}

}  // namespace

std::vector<engine::SpriteSource> GameSprites::All() {
    return {Coin(), Dumbbell(), Lock(), Play(), Cog(), Cart(), Check(), JoystickBase(), JoystickHandle(), JoystickArrow(), EdgeArrow()};
}

void GameSprites::Register() {
    // The temporary list lives until the loop ends, so its entries can be moved out and not
    // copied.
    for (engine::SpriteSource& source : All()) engine::UIAtlas::Register(std::move(source));
}
