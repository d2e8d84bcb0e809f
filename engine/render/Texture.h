#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture that materials show by name; rows from the bottom, as texture coordinates
// run. Drawn repeating, so coordinates beyond 0..1 tile it.
struct Texture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width x Height x 4
};

// The textures by name. "White" (one white pixel) is always there: a material without a texture
// draws as if it had that one. The game's own are made in code (ProceduralTextures).
class TextureLibrary {
public:
    static constexpr const char* kWhite = "White";

    // Replaces a texture of the same name. False, with an error naming it, when its pixels do not
    // match its size or the size is not positive.
    static bool Register(Texture texture);
    // None for a name never registered (an empty name included).
    static std::shared_ptr<const Texture> Find(const std::string& name);
    static std::shared_ptr<const Texture> White();
    // Forgets every texture but "White".
    static void Clear();
};

}  // namespace engine
