#pragma once

#include "platform/tween/TweenState.h"

namespace platform {

// A tween of one property over a fixed duration: each move comes down to one eased fraction.
class PropertyTweenState : public TweenState {
public:
    explicit PropertyTweenState(float duration) : m_Duration(duration > 0.0f ? duration : 0.0f) {}
    double CycleDuration() const override { return m_Duration; }

protected:
    // `eased` is 0 at the start of the cycle and 1 at its end (outside for overshooting eases).
    virtual void Apply(long long cycle, float eased) = 0;

private:
    void ApplyCycle(long long cycle, double timeInCycle, bool fireCallbacks) final {
        (void)fireCallbacks;
        Apply(cycle, EasedFraction(cycle, timeInCycle));
    }

    double m_Duration;
};

}  // namespace platform
