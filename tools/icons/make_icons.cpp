// Draws the home-screen icons from the game's own UI sprites: a gold coin on the arena's blue,
// with the white dumbbell across it. Usage: make_icons FOLDER (writes icon-192.png, icon-512.png).
#include "engine/render/PngFile.h"
#include "engine/ui/UIAtlas.h"
#include "game/ui/GameSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Colour with channels in 0..1, R, G and B already multiplied by A. Sample returns this form and
// Over relies on it.
struct Rgba {
    float R, G, B, A;
};

// Bilinear read of a sprite at (u, v) in 0..1 from its top-left, premultiplied for blending.
Rgba Sample(const engine::UIAtlas& atlas, const engine::Sprite& sprite, float u, float v) {
    // Taking off 0.5 puts texel centres on whole numbers: with a width of 64, u = 0.5 gives 31.5,
    // halfway between texels 31 and 32. The clamp repeats the border texel, so neighbouring
    // sprites in the atlas never bleed in.
    const float x = std::clamp(u * static_cast<float>(sprite.Width) - 0.5f, 0.0f, static_cast<float>(sprite.Width - 1));
    const float y = std::clamp(v * static_cast<float>(sprite.Height) - 0.5f, 0.0f, static_cast<float>(sprite.Height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, sprite.Width - 1), y1 = std::min(y0 + 1, sprite.Height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto& atlasImage = atlas.Image();
    auto at = [&](int px, int py) {
        const std::uint8_t* p = &atlasImage.Pixels[(static_cast<std::size_t>(sprite.Y + py) * engine::UIAtlas::kSize +
                                                     static_cast<std::size_t>(sprite.X + px)) * 4];
        // Multiplied before the mixing, so the colour stored in transparent texels does not tint
        // the sprite's edges.
        const float a = p[3] / 255.0f;
        return Rgba{p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    };
    const Rgba c00 = at(x0, y0), c10 = at(x1, y0), c01 = at(x0, y1), c11 = at(x1, y1);
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    auto lerp = [&](const Rgba& a, const Rgba& b, float t) {
        return Rgba{mix(a.R, b.R, t), mix(a.G, b.G, t), mix(a.B, b.B, t), mix(a.A, b.A, t)};
    };
    return lerp(lerp(c00, c10, fx), lerp(c01, c11, fx), fy);
}

// Puts one premultiplied colour over another. Black with alpha 0.35 over a channel of 0.6 leaves
// 0.6 * 0.65 = 0.39.
void Over(Rgba& below, const Rgba& above) {
    below.R = above.R + below.R * (1.0f - above.A);
    below.G = above.G + below.G * (1.0f - above.A);
    below.B = above.B + below.B * (1.0f - above.A);
    below.A = above.A + below.A * (1.0f - above.A);
}

// Returns rows from the top, four bytes a pixel. Both sprites must be in the atlas, because the
// shadow reads the dumbbell directly; main checks that before calling.
std::vector<std::uint8_t> DrawIcon(const engine::UIAtlas& atlas, int size) {
    const engine::Sprite* coin = atlas.FindSprite("Coin");
    const engine::Sprite* dumbbell = atlas.FindSprite("Dumbbell");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel's centre, so the picture lies evenly in the icon at either
            // size.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            // The void's gradient, light at the top; filled to the edges so a masked icon has no hole.
            Rgba out{0.33f - 0.17f * v, 0.58f - 0.28f * v, 0.95f - 0.35f * v, 1.0f};
            // The picture stays inside the middle 60 %, which every icon mask keeps.
            auto place = [&](const engine::Sprite* sprite, float centreX, float centreY, float extent) {
                if (!sprite) return;
                // Maps a square of side extent around the centre to 0..1. For the coin, u = 0.2
                // gives 0 and u = 0.8 gives 1; pixels beyond that keep what is below.
                const float su = (u - centreX) / extent + 0.5f, sv = (v - centreY) / extent + 0.5f;
                if (su < 0.0f || su > 1.0f || sv < 0.0f || sv > 1.0f) return;
                Over(out, Sample(atlas, *sprite, su, sv));
            };
            place(coin, 0.5f, 0.5f, 0.6f);
            // The dumbbell's shape again, 0.03 lower. Only its alpha is used.
            Rgba shade = Sample(atlas, *dumbbell, (u - 0.5f) / 0.56f + 0.5f, (v - 0.53f) / 0.56f + 0.5f);
            // 0.28 is half of 0.56. Outside this square Sample would repeat the sprite's border
            // texels, which would smear the shadow outwards.
            const bool inside = std::abs(u - 0.5f) < 0.28f && std::abs(v - 0.53f) < 0.28f;
            if (inside) Over(out, Rgba{0.0f, 0.0f, 0.0f, shade.A * 0.35f});  // its shadow
            place(dumbbell, 0.5f, 0.5f, 0.56f);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            const float channels[] = {out.R, out.G, out.B, out.A};
            // The background is opaque and Over keeps alpha at 1, so the premultiplied channels
            // are also the plain ones a PNG stores. Rounding turns 0.5 into 128.
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    GameSprites::Register();
    engine::UIAtlas& atlas = engine::UIAtlas::Main();
    if (!atlas.FindSprite("Coin") || !atlas.FindSprite("Dumbbell")) {
        std::fprintf(stderr, "make_icons: the atlas has no Coin or Dumbbell sprite\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    for (int size : {192, 512}) {
        const std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
        // Stops at the first failure, so icon-192.png may already be written when the larger one
        // fails.
        if (!engine::WritePng(file, size, size, DrawIcon(atlas, size))) return 1;
    }
    return 0;
}
