#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace engine {

// What an animator parameter holds. A trigger is a bool that the transition using it clears.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::span<const EnumName<AnimatorParameterType>> EnumNames(AnimatorParameterType);
const char* ToString(AnimatorParameterType type);

}  // namespace engine
