#pragma once

#include "engine/animation/AnimatorConditionMode.h"

namespace engine {

// One test a transition needs to pass; `Parameter` indexes the controller's parameters.
struct AnimatorCondition {
    int Parameter = 0;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

}  // namespace engine
