/*
 * Gives the condition modes their text names, one table entry per enumerator, so a new mode needs
 * an entry here too.
 */
#include "engine/animation/AnimatorCondition.h"

#include <array>

namespace engine {

std::span<const EnumName<AnimatorConditionMode>> EnumNames(AnimatorConditionMode) {
    // Static, since the returned span points into it and would otherwise dangle.
    static constexpr std::array<EnumName<AnimatorConditionMode>, 6> k_Names{{
        {AnimatorConditionMode::If, "If"},
        {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Equals, "Equals"},
        {AnimatorConditionMode::NotEqual, "NotEqual"},
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
    }};
    return k_Names;
}

const char* ToString(AnimatorConditionMode mode) { return EnumToString(mode); }

}  // namespace engine
