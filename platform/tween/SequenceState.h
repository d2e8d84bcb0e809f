#pragma once

#include "platform/tween/TweenState.h"

#include <memory>
#include <memory_resource>
#include <vector>

namespace platform {

// Tweens laid out on one timeline. Each step takes its start values when the timeline first
// reaches it; playing forward walks the steps in order of their start, playing backward (yoyo,
// rewinding) in the reverse order, so the earliest step has the last word on a shared property.
class SequenceState final : public TweenState {
public:
    SequenceState();

    double CycleDuration() const override { return m_Duration; }
    bool UsesTarget(const TweenTarget& target) const override;
    bool UsesId(const TweenId& id) const override;

    // False, with an error line, when `step` cannot go in (see the messages).
    bool Insert(double at, const std::shared_ptr<TweenState>& step);
    bool Append(const std::shared_ptr<TweenState>& step) { return Insert(m_Duration, step); }
    bool Join(const std::shared_ptr<TweenState>& step) { return Insert(m_LastInsertAt, step); }
    bool Prepend(const std::shared_ptr<TweenState>& step);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);

protected:
    void ApplyCycle(long long cycle, double timeInCycle, bool fireCallbacks) override;
    void EnterCycle(long long cycle) override;

private:
    struct Step {
        double Start;
        std::shared_ptr<TweenState> Tween;
    };
    bool CanTake(const std::shared_ptr<TweenState>& step) const;
    void ShiftAll(double seconds);
    void MovePlayhead(double to, bool fireCallbacks);

    std::pmr::vector<Step> m_Steps;  // ordered by start; equal starts in the order they were added
    double m_Duration = 0.0;
    double m_LastInsertAt = 0.0;
    double m_Playhead = 0.0;
};

}  // namespace platform
