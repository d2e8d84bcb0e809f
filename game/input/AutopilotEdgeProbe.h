#pragma once

#include "engine/core/Math.h"

class FloorGrid;

// The autopilot's way around gaps and obstacles, read off the level's floor grid.
class AutopilotEdgeProbe {
public:
    explicit AutopilotEdgeProbe(FloorGrid& i_Grid) : m_Grid(i_Grid) {}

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
    static constexpr float k_SampleStep = 0.3f;
    static constexpr float k_DetourLookAhead = 1.2f;

private:
    FloorGrid& m_Grid;
};
