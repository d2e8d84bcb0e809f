#pragma once

#include "platform/tween/TweenState.h"

namespace platform {

// Time that passes and touches nothing: delayed calls, and the callbacks of a sequence (which
// last no time at all and do their work in their completion).
class TimerTweenState final : public TweenState {
public:
    explicit TimerTweenState(float duration) : m_Duration(duration > 0.0f ? duration : 0.0f) {}
    double CycleDuration() const override { return m_Duration; }

protected:
    void ApplyCycle(long long cycle, double timeInCycle, bool fireCallbacks) override {
        (void)cycle;
        (void)timeInCycle;
        (void)fireCallbacks;
    }

private:
    double m_Duration;
};

}  // namespace platform
