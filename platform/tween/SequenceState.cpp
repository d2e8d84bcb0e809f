/*
 * Keeps child tweens sorted by start time and drives them from one playhead. Insert, Prepend and
 * the intervals build the layout and grow the duration; during play ApplyCycle turns the eased
 * cycle fraction into a timeline position, and MovePlayhead hands each step its own local time.
 * Nested steps get their time from here, since the manager skips them in its own walk.
 */
#include "platform/tween/SequenceState.h"

#include "platform/tween/TweenMemory.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace platform {

SequenceState::SequenceState() : m_Steps(&TweenMemory()) { SetEase(Ease::Linear, EaseShape{}); }

bool SequenceState::UsesTarget(const TweenTarget& target) const {
    if (TweenState::UsesTarget(target)) return true;
    return std::any_of(m_Steps.begin(), m_Steps.end(), [&](const Step& s) { return s.Tween->UsesTarget(target); });
}

bool SequenceState::UsesId(const TweenId& id) const {
    if (TweenState::UsesId(id)) return true;
    return std::any_of(m_Steps.begin(), m_Steps.end(), [&](const Step& s) { return s.Tween->UsesId(id); });
}

bool SequenceState::CanTake(const std::shared_ptr<TweenState>& step) const {
    if (!step || step->IsKilled()) {
        engine::Log::Error("[Tween] A sequence cannot take a tween that is no longer active");
        return false;
    }
    if (step->IsNested()) {
        engine::Log::Error("[Tween] A tween can be inside one sequence only");
        return false;
    }
    // Climbs from this sequence through its parents, because an ancestor placed inside its own
    // descendant would make a loop of owners and endless recursion in UsesTarget and UsesId.
    for (const TweenState* above = this; above; above = above->Parent()) {
        if (above == step.get()) {
            engine::Log::Error("[Tween] A sequence cannot contain itself");
            return false;
        }
    }
    return true;
}

// A tween with a 0.5 s delay and a 1 s length inserted at 2 starts at 2.5 and stretches the
// timeline to at least 3.5; m_LastInsertAt stays at 2, so a later Join counts its own delay from
// there.
bool SequenceState::Insert(double at, const std::shared_ptr<TweenState>& step) {
    if (!CanTake(step)) return false;
    if (step->LoopsForever()) {
        engine::Log::Warning("[Tween] A tween that loops for ever plays once inside a sequence");
        step->ForceSingleCycle();
    }
    at = std::max(at, 0.0);
    const double start = at + step->TakeDelay();
    step->SetParent(this);
    const auto after = std::upper_bound(m_Steps.begin(), m_Steps.end(), start,
                                        [](double value, const Step& s) { return value < s.Start; });
    m_Steps.insert(after, Step{start, step});
    m_Duration = std::max(m_Duration, start + step->FullDuration());
    m_LastInsertAt = at;
    return true;
}

// The length includes the delay, so it is read before Insert calls TakeDelay. Checking first means
// that a refused tween shifts nothing.
bool SequenceState::Prepend(const std::shared_ptr<TweenState>& step) {
    if (!CanTake(step)) return false;
    const double length = step->Delay() + (step->LoopsForever() ? step->CycleDuration() : step->FullDuration());
    ShiftAll(length);
    m_Duration += length;
    return Insert(0.0, step);
}

void SequenceState::AppendInterval(float seconds) {
    // Set before the duration grows: after a 1 s interval on a 3 s timeline, Join goes to 3 and
    // Append to 4.
    m_LastInsertAt = m_Duration;
    m_Duration += std::max(seconds, 0.0f);
}

void SequenceState::PrependInterval(float seconds) {
    ShiftAll(std::max(seconds, 0.0f));
    m_Duration += std::max(seconds, 0.0f);
}

void SequenceState::ShiftAll(double seconds) {
    for (Step& step : m_Steps) step.Start += seconds;
    m_LastInsertAt += seconds;
}

void SequenceState::ApplyCycle(long long cycle, double timeInCycle, bool fireCallbacks) {
    const float eased = EasedFraction(cycle, timeInCycle);
    // An ease may overshoot: 1.1 on a 4 s timeline would be 4.4, which is held at 4.
    MovePlayhead(std::clamp(m_Duration * static_cast<double>(eased), 0.0, m_Duration), fireCallbacks);
}

void SequenceState::EnterCycle(long long cycle) {
    (void)cycle;
    // Yoyo turns round where it is; the other loop types start over from the first step.
    if (GetLoopType() != LoopType::Yoyo) MovePlayhead(0.0, false);
}

void SequenceState::MovePlayhead(double to, bool fireCallbacks) {
    // Steps are only read by index: a callback may kill the sequence, never reshape it mid-walk.
    const auto usable = [](TweenState& tween) {
        if (tween.IsKilled()) return false;
        if (!tween.TargetIsGone()) return true;
        tween.KillQuietly();
        return false;
    };
    // Equal counts as forward, so steps at time zero are reached while the playhead still stands
    // at zero.
    if (to >= m_Playhead) {
        for (std::size_t i = 0; i < m_Steps.size() && !IsKilled(); ++i) {
            Step& step = m_Steps[i];
            if (to < step.Start || !usable(*step.Tween)) continue;
            step.Tween->MoveTo(std::min(to - step.Start, step.Tween->FullDuration()), fireCallbacks);
        }
    } else {
        for (std::size_t i = m_Steps.size(); i-- > 0 && !IsKilled();) {
            Step& step = m_Steps[i];
            // A step the timeline has not reached yet keeps its values untouched.
            if (!step.Tween->HasStarted() || !usable(*step.Tween)) continue;
            if (to <= step.Start) {
                step.Tween->Rewind(fireCallbacks);
            } else {
                step.Tween->MoveTo(std::min(to - step.Start, step.Tween->FullDuration()), fireCallbacks);
            }
        }
    }
    m_Playhead = to;
}

}  // namespace platform
