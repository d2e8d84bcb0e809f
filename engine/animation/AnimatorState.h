#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A state of a layer: the clip it plays, how fast, whether it loops, the events it sends (the
// clip's and its own, sorted by time) and the transitions that leave it.
struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Clip;  // none: a state that holds the bind pose
    float Speed = 1.0f;
    int SpeedParameter = -1;  // a float parameter that multiplies Speed; -1 for none
    bool Loop = false;
    std::vector<AnimationEvent> Events;
    std::vector<AnimatorTransition> Transitions;

    float Length() const { return Clip ? Clip->Length() : 0.0f; }
};

}  // namespace engine
