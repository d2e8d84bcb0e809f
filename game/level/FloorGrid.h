#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

// What lies under an arena, learnt by downward rays against the arena's layer: floor to walk on,
// an obstacle to walk around, or a gap to fall through. An arena never moves while it is played,
// so each answer is kept per cell of a grid around the arena's origin and every cell is cast once.
// The bots and the autopilot both ask it.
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
    eCell Cast(const engine::Vector3& i_Point);

    engine::Scene& m_Scene;
    engine::Vector3 m_Origin{0.0f};
    std::vector<eCell> m_Cells;
    engine::RaycastHit m_Hit;
};
