#pragma once

#include "engine/core/EnumNames.h"

#include <span>
#include <string>

namespace engine {

// What an animator parameter holds. A trigger is a bool that the transition using it clears.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::span<const EnumName<AnimatorParameterType>> EnumNames(AnimatorParameterType);
const char* ToString(AnimatorParameterType type);

// A parameter a controller declares, with the value every animator starts from and returns to on
// a rebind. Only the default field of its type is used.
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

}  // namespace engine
