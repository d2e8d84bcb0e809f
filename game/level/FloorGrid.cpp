#include "game/level/FloorGrid.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/fighters/eTags.h"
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

}  // namespace

FloorGrid::FloorGrid(engine::Scene& i_Scene)
    : m_Scene(i_Scene), m_Cells(static_cast<std::size_t>(k_CellsPerSide) * k_CellsPerSide, eCell::Unknown) {}

void FloorGrid::Reset(const engine::Vector3& i_Origin) {
    m_Origin = i_Origin;
    std::fill(m_Cells.begin(), m_Cells.end(), eCell::Unknown);
}

FloorGrid::eCell FloorGrid::At(const engine::Vector3& i_Point) {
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

FloorGrid::eCell FloorGrid::Cast(const engine::Vector3& i_Point) {
    const engine::Vector3 from(i_Point.x, m_Origin.y + k_CastHeight, i_Point.z);
    if (!engine::Physics::Raycast(m_Scene, from, -engine::kUp, k_CastDepth, k_ArenaMask, m_Hit)) return eCell::Gap;
    const engine::Collider* collider = m_Hit.collider.Get();
    if (collider && collider->gameObject().CompareTag(::ToString(eTags::Out))) return eCell::Gap;
    if (collider && collider->gameObject().CompareTag(::ToString(eTags::Tile))) return eCell::Obstacle;
    return m_Hit.point.y > m_Origin.y + k_StepHeight ? eCell::Obstacle : eCell::Floor;
}
