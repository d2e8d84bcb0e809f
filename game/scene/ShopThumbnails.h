#pragma once

#include "engine/render/CameraPose.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

// The shop's item pictures, drawn at start-up from the items' own models: a fighter in the
// player's colour wearing each outfit in turn, and its right fist wearing each fist, each drawn
// alone on a clear background into the UI atlas under the item's sprite name. A new item thus
// gets its picture without any art. The model is built in a corner of the scene with nothing of
// it moving, simulated or heard, and is gone at the end of the frame.
class ShopThumbnails {
public:
    // Draws what stands under `root` (and nothing else) from `pose` into width x height RGBA
    // pixels, rows from the top; empty when it cannot.
    using PictureRenderer =
        std::function<std::vector<std::uint8_t>(const engine::Transform& root, const engine::CameraPose& pose, int width,
                                                int height)>;

    static constexpr int k_Size = 256;

    // Returns how many pictures were made.
    static int Render(engine::Scene& i_Scene, const PictureRenderer& i_Renderer);
};
