/*
 * Tests straight walks by sampling the floor grid along them, and bends a wanted direction until
 * such a walk stays over floor. SafeDirection first asks Clearance for the wanted way, then for
 * turns of it with the body margin, and only when all of those fail compares ways without margin.
 * The side kept by the caller between calls decides which turn is tried first.
 */
#include "game/input/AutopilotEdgeProbe.h"

#include "game/input/AutopilotPlane.h"
#include "game/level/FloorGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns tried away from the desired direction, in degrees, to each side.
constexpr float k_Turns[] = {25.0f, 50.0f, 75.0f, 100.0f, 130.0f, 160.0f};

}  // namespace

float AutopilotEdgeProbe::Clearance(const engine::Vector3& i_From, const engine::Vector3& i_Direction,
                                    float i_Distance, float i_Margin) {
    // At least one sample, so a zero distance does not divide by zero below; 1.2 units in steps of
    // 0.3 give four samples, the last at the full distance.
    const int samples = std::max(1, static_cast<int>(std::ceil(i_Distance / k_SampleStep)));
    const engine::Vector3 side(i_Direction.z * i_Margin, 0.0f, -i_Direction.x * i_Margin);
    for (int i = 1; i <= samples; ++i) {
        const float along = i_Distance * static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vector3 point = i_From + i_Direction * along;
        if (m_Grid.At(point) != FloorGrid::eCell::Floor || m_Grid.At(point + side) != FloorGrid::eCell::Floor ||
            m_Grid.At(point - side) != FloorGrid::eCell::Floor) {
            // Counts only the samples before the failing one: when the third of four fails, the
            // result is 2 / 4 = 0.5.
            return static_cast<float>(i - 1) / static_cast<float>(samples);
        }
    }
    return 1.0f;
}

engine::Vector3 AutopilotEdgeProbe::SafeDirection(const engine::Vector3& i_From, const engine::Vector3& i_Desired,
                                                  float i_LookAhead, int& io_Side) {
    if (Clearance(i_From, i_Desired, i_LookAhead) >= 1.0f) return i_Desired;
    const int first = io_Side < 0 ? -1 : 1;
    // The turns grow, so the first clear one is the smallest, and at equal angles the remembered
    // side wins.
    for (float turn : k_Turns) {
        for (int side : {first, -first}) {
            const engine::Vector3 direction = AutopilotPlane::Turn(i_Desired, turn * static_cast<float>(side));
            if (Clearance(i_From, direction, k_DetourLookAhead) >= 1.0f) {
                io_Side = side;
                return direction;
            }
        }
    }
    // No way with room to spare: the one whose floor goes on furthest straight ahead.
    engine::Vector3 best = i_Desired;
    float bestClearance = Clearance(i_From, i_Desired, k_DetourLookAhead, 0.0f);
    for (float turn : k_Turns) {
        for (int side : {first, -first}) {
            const engine::Vector3 direction = AutopilotPlane::Turn(i_Desired, turn * static_cast<float>(side));
            const float clearance = Clearance(i_From, direction, k_DetourLookAhead, 0.0f);
            // Strictly greater, so a tie keeps the way found earlier; io_Side stays as it was in
            // this fallback.
            if (clearance > bestClearance) {
                bestClearance = clearance;
                best = direction;
            }
        }
    }
    if (Clearance(i_From, -i_Desired, k_DetourLookAhead, 0.0f) > bestClearance) return -i_Desired;
    return best;
}
