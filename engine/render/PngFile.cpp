/*
 * Checks a block of RGBA8 pixels against its stated size, encodes it to PNG bytes with a private
 * static copy of stb_image_write, and hands the result to WriteWholeFile in one piece.
 */
#include "engine/render/PngFile.h"

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"

#include <string>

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
    // The signs are tested before the casts, since a negative int would turn into a huge size_t.
    // At four bytes a pixel, 2 x 3 needs exactly 24.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("Cannot write {}: {} bytes are not a {}x{} picture", path.string(), pixels.size(), width, height);
        return false;
    }
    // Encoded in memory first, so every write of the file can be checked.
    std::string png;
    // Captures nothing, so it converts to the plain function pointer stb takes; the string arrives
    // through the context pointer.
    const auto append = [](void* i_Context, void* i_Data, int i_Size) {
        static_cast<std::string*>(i_Context)->append(static_cast<const char*>(i_Data), static_cast<std::size_t>(i_Size));
    };
    std::string error;
    // The stride of width * 4 means rows without padding.
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Cannot encode {}", path.string());
        return false;
    }
    if (!WriteWholeFile(path, png.data(), png.size(), error)) {
        Log::Error("Cannot write {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
