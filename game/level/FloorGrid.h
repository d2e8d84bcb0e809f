#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

// What lies under an arena, as a downward ray against the arena's layer would find it: floor to walk
// on, an obstacle to walk around, or a gap to fall through. Arenas are built of boxes that never
// move while they are played, so the boxes are read once after a reset (until there are some) and a line is cut through
// them in closed form, far cheaper than a ray through the physics world. Each answer is kept per
// cell of a grid around the arena's origin. The bots and the autopilot both ask it.
class FloorGrid {
public:
    enum class eCell : std::uint8_t { Unknown, Floor, Obstacle, Gap };

    explicit FloorGrid(engine::Scene& i_Scene);

    // A new arena, whose floor lies at the height of i_Origin: everything learnt is forgotten.
    void Reset(const engine::Vector3& i_Origin);

    eCell At(const engine::Vector3& i_Point);

    static constexpr float k_CellSize = 0.25f;
    static constexpr int k_CellsPerSide = 256;  // the grid spans 64 units; beyond it every point is cast anew

private:
    // A solid box of the arena's layer, in its own space.
    struct Box {
        glm::mat4 WorldToBox;
        engine::Vector3 Min;
        engine::Vector3 Max;
        eCell Top;  // what a line that meets it first finds, when not told by its height
    };

    void ReadBoxes();
    eCell Cast(const engine::Vector3& i_Point);

    engine::Scene& m_Scene;
    engine::Vector3 m_Origin{0.0f};
    std::vector<eCell> m_Cells;
    std::vector<Box> m_Boxes;
};
