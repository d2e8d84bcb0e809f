#pragma once

#include "engine/animation/AnimatorParameterType.h"

#include <string>

namespace engine {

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
