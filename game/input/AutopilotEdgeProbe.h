#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

// What lies under the arena, learnt by downward rays against the arena's layer: floor to walk on,
// an obstacle to walk around, or a gap to fall through. An arena never moves while it is played,
// so each answer is kept per cell of a grid around the arena's origin and every cell is cast once.
class AutopilotEdgeProbe {
public:
    enum class eCell : std::uint8_t { Unknown, Floor, Obstacle, Gap };

    explicit AutopilotEdgeProbe(engine::Scene& i_Scene);

    // A new arena, whose floor lies at the height of i_Origin: everything learnt is forgotten.
    void Reset(const engine::Vector3& i_Origin);

    eCell At(const engine::Vector3& i_Point);

    // How far along the way a fighter's body stays over floor when it walks i_Distance along
    // i_Direction from i_From, with i_Margin of floor to each side of its path: 1 when it does
    // all the way, less the sooner it would not.
    float Clearance(const engine::Vector3& i_From, const engine::Vector3& i_Direction, float i_Distance,
                    float i_Margin = k_BodyMargin);

    // The direction nearest to i_Desired (flat, unit) that keeps the fighter over floor: i_Desired
    // itself when the way is clear for i_LookAhead, else a turn of it to either side, first to the
    // side of io_Side (1 or -1), which keeps the side that was taken so a detour does not swing.
    // When no way has room to spare, the one whose floor goes on furthest.
    engine::Vector3 SafeDirection(const engine::Vector3& i_From, const engine::Vector3& i_Desired, float i_LookAhead,
                                  int& io_Side);

    static constexpr float k_BodyMargin = 0.4f;  // how far to each side of its path a fighter needs floor
    static constexpr float k_CellSize = 0.25f;
    static constexpr int k_CellsPerSide = 256;  // the grid spans 64 units; beyond it every point is cast anew
    static constexpr float k_SampleStep = 0.3f;
    static constexpr float k_DetourLookAhead = 1.2f;

private:
    eCell Cast(const engine::Vector3& i_Point);

    engine::Scene& m_Scene;
    engine::Vector3 m_Origin{0.0f};
    std::vector<eCell> m_Cells;
    engine::RaycastHit m_Hit;
};
