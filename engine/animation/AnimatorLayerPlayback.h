#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorState.h"

#include <vector>

namespace engine {

// Where one layer of one animator is: its current state, the time spent in it and its weight.
class AnimatorLayerPlayback {
public:
    // Starts `state` (an index of the layer's states, -1 for none) at time 0; events at time 0
    // belong to the next advance.
    void Enter(int state);
    int State() const { return m_State; }

    float Weight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }

    // Time in the state over the clip's length: 0.5 halfway through, 2.5 halfway through a looping
    // clip's third pass. A one-shot clip stops at 1, as does a state without length.
    float NormalizedTime(const AnimatorState& state) const;
    // The point of the clip to sample.
    float ClipTime(const AnimatorState& state) const;

    // Moves on by `delta` seconds of clip time (nothing below 0) and appends the state's events
    // that this passed, in the order they come, each once per pass of the clip.
    void Advance(const AnimatorState& state, float delta, std::vector<const AnimationEvent*>& passed);

private:
    int m_State = -1;
    double m_Time = 0.0;  // double: a looping state can run for hours
    float m_Weight = 1.0f;
    bool m_AtEntry = true;
};

}  // namespace engine
