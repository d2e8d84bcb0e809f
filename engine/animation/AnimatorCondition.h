#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace engine {

// How a transition condition tests its parameter against the threshold.
// If / IfNot: a bool is true / false, a trigger is set (If only).
// Equals / NotEqual: an int or a bool against the threshold.
// Greater / Less: a float or an int, strictly.
enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

std::span<const EnumName<AnimatorConditionMode>> EnumNames(AnimatorConditionMode);
const char* ToString(AnimatorConditionMode mode);

// One test a transition needs to pass; `Parameter` indexes the controller's parameters.
struct AnimatorCondition {
    int Parameter = 0;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

}  // namespace engine
