#include "game/input/AutopilotEdgeProbe.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/fighters/eTags.h"
#include "game/input/AutopilotPlane.h"
#include "game/scene/Layers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int k_ArenaMask = 1 << Layers::k_Arena;
// Rays start above the tallest obstacle and end well before the "Out" zone under the arena.
constexpr float k_CastHeight = 3.0f;
constexpr float k_CastDepth = 6.0f;
// A surface this far above the floor is an obstacle's top, not floor.
constexpr float k_StepHeight = 0.3f;
// Turns tried away from the desired direction, in degrees, to each side.
constexpr float k_Turns[] = {25.0f, 50.0f, 75.0f, 100.0f, 130.0f, 160.0f};

}  // namespace

AutopilotEdgeProbe::AutopilotEdgeProbe(engine::Scene& i_Scene)
    : m_Scene(i_Scene), m_Cells(static_cast<std::size_t>(k_CellsPerSide) * k_CellsPerSide, eCell::Unknown) {}

void AutopilotEdgeProbe::Reset(const engine::Vector3& i_Origin) {
    m_Origin = i_Origin;
    std::fill(m_Cells.begin(), m_Cells.end(), eCell::Unknown);
}

AutopilotEdgeProbe::eCell AutopilotEdgeProbe::At(const engine::Vector3& i_Point) {
    const int half = k_CellsPerSide / 2;
    const double cellX = std::floor((i_Point.x - m_Origin.x) / k_CellSize) + half;
    const double cellZ = std::floor((i_Point.z - m_Origin.z) / k_CellSize) + half;
    // Written so that NaN lands outside as well.
    if (!(cellX >= 0.0 && cellZ >= 0.0 && cellX < k_CellsPerSide && cellZ < k_CellsPerSide)) return Cast(i_Point);
    const int x = static_cast<int>(cellX);
    const int z = static_cast<int>(cellZ);
    eCell& cell = m_Cells[static_cast<std::size_t>(z) * k_CellsPerSide + static_cast<std::size_t>(x)];
    if (cell == eCell::Unknown) {
        // The cell's centre speaks for the whole cell.
        const engine::Vector3 centre(m_Origin.x + (static_cast<float>(x - half) + 0.5f) * k_CellSize, m_Origin.y,
                                     m_Origin.z + (static_cast<float>(z - half) + 0.5f) * k_CellSize);
        cell = Cast(centre);
    }
    return cell;
}

AutopilotEdgeProbe::eCell AutopilotEdgeProbe::Cast(const engine::Vector3& i_Point) {
    const engine::Vector3 from(i_Point.x, m_Origin.y + k_CastHeight, i_Point.z);
    if (!engine::Physics::Raycast(m_Scene, from, -engine::kUp, k_CastDepth, k_ArenaMask, m_Hit)) return eCell::Gap;
    const engine::Collider* collider = m_Hit.collider.Get();
    if (collider && collider->gameObject().CompareTag(::ToString(eTags::Out))) return eCell::Gap;
    if (collider && collider->gameObject().CompareTag(::ToString(eTags::Tile))) return eCell::Obstacle;
    return m_Hit.point.y > m_Origin.y + k_StepHeight ? eCell::Obstacle : eCell::Floor;
}

float AutopilotEdgeProbe::Clearance(const engine::Vector3& i_From, const engine::Vector3& i_Direction,
                                    float i_Distance, float i_Margin) {
    const int samples = std::max(1, static_cast<int>(std::ceil(i_Distance / k_SampleStep)));
    const engine::Vector3 side(i_Direction.z * i_Margin, 0.0f, -i_Direction.x * i_Margin);
    for (int i = 1; i <= samples; ++i) {
        const float along = i_Distance * static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vector3 point = i_From + i_Direction * along;
        if (At(point) != eCell::Floor || At(point + side) != eCell::Floor || At(point - side) != eCell::Floor) {
            return static_cast<float>(i - 1) / static_cast<float>(samples);
        }
    }
    return 1.0f;
}

engine::Vector3 AutopilotEdgeProbe::SafeDirection(const engine::Vector3& i_From, const engine::Vector3& i_Desired,
                                                  float i_LookAhead, int& io_Side) {
    if (Clearance(i_From, i_Desired, i_LookAhead) >= 1.0f) return i_Desired;
    const int first = io_Side < 0 ? -1 : 1;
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
            if (clearance > bestClearance) {
                bestClearance = clearance;
                best = direction;
            }
        }
    }
    if (Clearance(i_From, -i_Desired, k_DetourLookAhead, 0.0f) > bestClearance) return -i_Desired;
    return best;
}
