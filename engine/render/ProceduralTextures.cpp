/*
 * Paints a cloud picture from layered value noise and hands it to the TextureLibrary. Each pixel
 * sums four octaves of smoothed lattice noise, and a soft threshold turns the sum into alpha over
 * constant white. Every octave spans a whole number of lattice cells across the picture, so
 * opposite edges meet without a seam.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A lattice value in 0..1 that repeats every `period` cells, so the noise tiles.
float LatticeValue(int x, int y, int period, std::uint32_t seed) {
    // The second modulo brings negatives into range: with period 4, x = -1 becomes 3, and x = 4
    // wraps to 0, so the cell past the right edge reuses the first column.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float SmoothNoise(float x, float y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // Smoothstep weights are flat at both ends of a cell, so the lattice does not show as creases.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = LatticeValue(x0, y0, period, seed);
    const float b = LatticeValue(x0 + 1, y0, period, seed);
    const float c = LatticeValue(x0, y0 + 1, period, seed);
    const float d = LatticeValue(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * sx) * (1.0f - sy) + (c + (d - c) * sx) * sy;
}

}  // namespace

Texture ProceduralTextures::Clouds(int size) {
    Texture texture{"Clouds", size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sum = 0.0f;
            float weight = 0.5f;
            for (int octave = 0, period = 4; octave < 4; ++octave, period *= 2) {
                const float u = static_cast<float>(x) / static_cast<float>(size) * static_cast<float>(period);
                const float v = static_cast<float>(y) / static_cast<float>(size) * static_cast<float>(period);
                // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, the divisor that
                // brings the sum back to 0..1.
                sum += SmoothNoise(u, v, period, 0x9e3779b9u + static_cast<std::uint32_t>(octave)) * weight;
                weight *= 0.5f;
            }
            // Puffs where the noise is high, clear sky between.
            const float t = std::clamp((sum / 0.9375f - 0.48f) / 0.3f, 0.0f, 1.0f);
            // A scaled sum up to 0.48 is fully clear and one from 0.78 fully opaque.
            const float alpha = t * t * (3.0f - 2.0f * t);
            std::uint8_t* pixel = &texture.Pixels[static_cast<std::size_t>((y * size + x) * 4)];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return texture;
}

void ProceduralTextures::RegisterAll() { TextureLibrary::Register(Clouds()); }

}  // namespace engine
