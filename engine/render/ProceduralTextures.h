#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Textures made in code, so that no picture files ship. Each one tiles seamlessly.
class ProceduralTextures {
public:
    // "Clouds": soft white puffs over clear, in the alpha; `size` pixels square.
    static Texture Clouds(int size = 128);
    // Registers every one with the TextureLibrary.
    static void RegisterAll();
};

}  // namespace engine
