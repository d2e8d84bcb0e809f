#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One state machine of a controller. Layers above the base one override the bones their clips
// key, by their weight.
struct AnimatorLayer {
    std::string Name;
    float DefaultWeight = 1.0f;
    int DefaultState = -1;  // -1 only for a layer without states
    std::vector<AnimatorState> States;
    // Checked before the current state's own transitions, from whichever state the layer is in.
    std::vector<AnimatorTransition> AnyStateTransitions;

    int FindState(std::string_view name) const {
        for (std::size_t i = 0; i < States.size(); ++i) {
            if (States[i].Name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
