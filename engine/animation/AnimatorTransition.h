#pragma once

#include "engine/animation/AnimatorCondition.h"

#include <vector>

namespace engine {

// A move to another state of the same layer, taken when every condition holds and, with an exit
// time, once the state's normalised time has reached it (1 = the clip's end). Transitions are
// instant: the next state starts at time 0 in the frame the transition fires.
struct AnimatorTransition {
    int TargetState = 0;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Any-state transitions only: whether it may restart the state the layer is already in.
    bool CanTransitionToSelf = false;
};

}  // namespace engine
