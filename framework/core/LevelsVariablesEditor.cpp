/*
 * Picks materials from EnemyColors, either by a wrapped index or at random. The list size is
 * checked for zero first, because both the modulo and the element access need at least one colour.
 */
#include "framework/core/LevelsVariablesEditor.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace CopperleafSDK {
namespace {

// Also maps negative indices into [0, i_Count): with 5 colours, -1 gives -1 + 5 = 4. i_Count must
// not be 0.
int Wrap(int i_Index, int i_Count) { return (i_Index % i_Count + i_Count) % i_Count; }

}  // namespace

std::shared_ptr<engine::Material> LevelsVariablesEditor::RandomEnemyColor(int i_Index) const {
    const int count = static_cast<int>(EnemyColors.size());
    if (count == 0) return nullptr;
    const auto& color = EnemyColors[static_cast<std::size_t>(Wrap(i_Index, count))];
    // Wrapping again keeps the step past the last colour in range: with 4 colours, index 3 moves
    // on to 0.
    if (color == PlayerColor) return EnemyColors[static_cast<std::size_t>(Wrap(i_Index + 1, count))];
    return color;
}

std::shared_ptr<engine::Material> LevelsVariablesEditor::GetRandomMaterial() const {
    if (EnemyColors.empty()) return PlayerColor;
    return EnemyColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(EnemyColors.size())))];
}

std::shared_ptr<engine::Material> LevelsVariablesEditor::GetRandomMaterial(int i_Max) const {
    if (EnemyColors.empty()) return PlayerColor;
    // With 3 colours, an i_Max of 10 becomes 3, so the draw stays within indices 0 to 2.
    const int max = std::clamp(i_Max, 0, static_cast<int>(EnemyColors.size()));
    // Range(0, 0) gives 0: the first colour.
    return EnemyColors[static_cast<std::size_t>(engine::Random::Range(0, max))];
}

}  // namespace CopperleafSDK
