#include "game/level/FloorGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/fighters/eTags.h"
#include "game/scene/Layers.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines start above the tallest obstacle and end well before the "Out" zone under the arena.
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
    m_Boxes.clear();
}

// What the physics world holds for rays: enabled, solid boxes on active objects of the arena's layer.
void FloorGrid::ReadBoxes() {
    for (const engine::BoxCollider* collider : m_Scene.FindObjectsOfType<engine::BoxCollider>()) {
        const engine::GameObject& object = collider->gameObject();
        if (!collider->Enabled() || collider->IsTrigger() || object.Layer() != Layers::k_Arena) continue;
        eCell top = eCell::Unknown;
        if (object.CompareTag(::ToString(eTags::Out))) top = eCell::Gap;
        if (object.CompareTag(::ToString(eTags::Tile))) top = eCell::Obstacle;
        const engine::Vector3 half = collider->Size() * 0.5f;
        m_Boxes.push_back({object.transform().WorldToLocalMatrix(), collider->Center() - half,
                           collider->Center() + half, top});
    }
}

FloorGrid::eCell FloorGrid::At(const engine::Vector3& i_Point) {
    constexpr int half = k_CellsPerSide / 2;
    // In cells from the grid's middle. Written so that NaN lands outside as well.
    const float alongX = (i_Point.x - m_Origin.x) / k_CellSize;
    const float alongZ = (i_Point.z - m_Origin.z) / k_CellSize;
    if (!(alongX >= -half && alongZ >= -half && alongX < half && alongZ < half)) return Cast(i_Point);
    // Asked many times a step: inside the grid the floor is a truncation, moved down for negatives.
    const auto floorOf = [](float i_Along) {
        const int truncated = static_cast<int>(i_Along);
        return static_cast<float>(truncated) > i_Along ? truncated - 1 : truncated;
    };
    const int x = floorOf(alongX) + half;
    const int z = floorOf(alongZ) + half;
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
    // Asked before the arena was there: look again next time rather than keep an empty arena.
    if (m_Boxes.empty()) ReadBoxes();
    const glm::vec4 from(i_Point.x, m_Origin.y + k_CastHeight, i_Point.z, 1.0f);
    const glm::vec4 down(0.0f, -1.0f, 0.0f, 0.0f);
    const Box* nearest = nullptr;
    float nearestDistance = k_CastDepth;
    for (const Box& box : m_Boxes) {
        // Where the line is inside each pair of faces; the box is met where the last pair is entered.
        const glm::vec3 start(box.WorldToBox * from);
        const glm::vec3 step(box.WorldToBox * down);
        float enter = 0.0f;
        float leave = nearestDistance;
        for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
            const float low = box.Min[axis];
            const float high = box.Max[axis];
            if (std::abs(step[axis]) < 1e-9f) {
                if (start[axis] < low || start[axis] > high) leave = -1.0f;
                continue;
            }
            float near = (low - start[axis]) / step[axis];
            float far = (high - start[axis]) / step[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        if (enter <= leave) {
            nearest = &box;
            nearestDistance = enter;
        }
    }
    if (!nearest) return eCell::Gap;
    if (nearest->Top != eCell::Unknown) return nearest->Top;
    return k_CastHeight - nearestDistance > k_StepHeight ? eCell::Obstacle : eCell::Floor;
}
