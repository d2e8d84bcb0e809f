/*
 * Supplies the table that ties each parameter type to its text, and the lookup from type to text.
 */
#include "engine/animation/AnimatorParameter.h"

#include <array>

namespace engine {

std::span<const EnumName<AnimatorParameterType>> EnumNames(AnimatorParameterType) {
    // The returned span points into this array, so it must be static to outlive the call.
    static constexpr std::array<EnumName<AnimatorParameterType>, 4> k_Names{{
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    }};
    return k_Names;
}

const char* ToString(AnimatorParameterType type) { return EnumToString(type); }

}  // namespace engine
