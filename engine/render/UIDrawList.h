#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 picture the UI samples from (the sprite and glyph atlas, shop thumbnails). Rows run
// from the top. Whoever changes the pixels bumps Version, so a renderer knows to upload again.
struct UIImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes
    std::uint64_t Version = 0;
};

// One corner of a UI triangle. Position is in drawable pixels from the top-left corner of the
// screen; UV addresses the atlas (0,0 top-left); Tint multiplies the sampled colour.
struct UIVertex {
    Vector2 Position;
    Vector2 UV;
    Color Tint;
};

// What the UI wants drawn this frame, back to front: triangles in threes, all sampling one atlas.
// The UI fills it headless; a renderer only draws it.
struct UIDrawList {
    std::vector<UIVertex> Vertices;
    const UIImage* Atlas = nullptr;

    void Clear() { Vertices.clear(); }
    // Two triangles; corners clockwise from the top-left, uvMin top-left, uvMax bottom-right.
    void AddQuad(const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, const Color& tint) {
        const Vector2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
        for (int i : {0, 1, 2, 0, 2, 3}) Vertices.push_back({corners[i], uv[i], tint});
    }
};

}  // namespace engine
