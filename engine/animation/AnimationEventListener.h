#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Implemented by a component that wants the animation events of the animator on its own object.
// The animator calls every enabled one, in component order, when its clip's time passes an event.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine
