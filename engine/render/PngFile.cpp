/*
 * Checks that a pixel buffer fits its stated size, then lets stb_image_write, compiled privately
 * into this source, write it as a PNG.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
    // The signs are tested first because a negative size would turn huge when cast; a 2x3 picture
    // needs 2 * 3 * 4 = 24 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Cannot write {}: {} bytes are not a {}x{} picture", path.string(), pixels.size(), width, height);
        return false;
    }
    if (!stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
