/*
 * Keeps the clock of one tween: start delay, position, cycles, completion and callbacks. Tick uses
 * up the delay and passes a snapped position to MoveTo, which Goto, Rewind and Complete also use.
 * MoveTo takes the start values once, splits the position into a cycle and a time within it, and
 * has the subclass show that through ApplyCycle. Callbacks may kill the tween midway, so m_Killed
 * is checked again after they run. Of the ways to reach the end here, only Complete acts on
 * m_AutoKill.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Frame times are floats summed in doubles; this close to the end, or to the end of a cycle,
// counts as there, so a tween of 1 s is done after 60 frames of 1/60 s whatever the rounding.
constexpr double kEndSlack = 1e-6;
// A huge step across tiny cycles replays only the last ones.
constexpr long long kMaxCyclesPerMove = 64;

}  // namespace

void TweenState::SetEase(Ease ease, const EaseShape& shape) {
    m_Ease = ease;
    m_EaseShape = shape;
    // Eased prefers a curve whenever one is set, so an old curve would hide the new ease.
    m_EaseCurve.reset();
}

void TweenState::SetEase(const engine::AnimationCurve& curve) { m_EaseCurve = curve; }

void TweenState::SetLoops(int loops, LoopType type) {
    // Negative counts become -1, the mark for endless; 0 becomes 1, so a finite tween has at least
    // one cycle.
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
}

void TweenState::SetDelay(float seconds) { m_Delay = std::max(seconds, 0.0f); }

void TweenState::SetRelative(bool relative) {
    // Once the start values are taken the end has been worked out from them, so a later change is
    // ignored.
    if (!m_ValuesCaptured) m_Relative = relative;
}

bool TweenState::MakeFrom(bool relative) {
    (void)relative;
    return false;
}

void TweenState::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    m_UpdateType = type;
    m_IgnoreTimeScale = ignoreTimeScale;
}

double TweenState::FullDuration() const {
    const double cycle = CycleDuration();
    if (cycle <= 0.0) return 0.0;  // even a tween that loops for ever: it would never end a frame
    if (m_Loops < 0) return std::numeric_limits<double>::infinity();
    return cycle * m_Loops;
}

TweenState::Split TweenState::SplitPosition(double position) const {
    const double cycle = CycleDuration();
    if (cycle <= 0.0) return {0, 0.0};
    // The very end belongs to the last cycle, not to one after it. With 3 loops of 2 s, position 4
    // gives cycle 2 at time 0, while position 6 gives cycle 2 at time 2.
    if (m_Loops > 0 && position >= FullDuration()) return {m_Loops - 1, cycle};
    const long long index = static_cast<long long>(std::floor(position / cycle));
    return {index, std::clamp(position - static_cast<double>(index) * cycle, 0.0, cycle)};
}

double TweenState::TimeInCycle() const { return SplitPosition(m_Position).Time; }

int TweenState::CompletedLoops() const {
    if (m_Complete) return m_Loops < 0 ? 0 : m_Loops;
    if (CycleDuration() <= 0.0) return 0;
    return static_cast<int>(std::floor(m_Position / CycleDuration()));
}

bool TweenState::UsesTarget(const TweenTarget& target) const { return m_Target.IsSet() && m_Target == target; }

bool TweenState::UsesId(const TweenId& id) const { return m_Id.IsSet() && m_Id == id; }

float TweenState::Eased(float fraction) const {
    if (m_EaseCurve) return Evaluate(*m_EaseCurve, fraction);
    return Evaluate(m_Ease, fraction, m_EaseShape);
}

float TweenState::EasedFraction(long long cycle, double timeInCycle) const {
    const double cycleLength = CycleDuration();
    // A cycle without length shows its end value.
    double fraction = cycleLength <= 0.0 ? 1.0 : timeInCycle / cycleLength;
    // Odd cycles run backwards: a quarter of the way in reads as 0.75. Turning the fraction before
    // easing makes the way back retrace the same curve.
    if (m_LoopType == LoopType::Yoyo && cycle % 2 == 1) fraction = 1.0 - fraction;
    return Eased(static_cast<float>(fraction));
}

// Clears the delay as it hands it over, so it is not waited for a second time.
float TweenState::TakeDelay() {
    const float delay = m_Delay;
    m_Delay = 0.0f;
    m_DelayElapsed = 0.0;
    return delay;
}

double TweenState::Snapped(double position) const {
    const double full = FullDuration();
    // For an endless tween the difference is infinite, so this never matches and only cycle
    // boundaries snap.
    if (full - position < kEndSlack) return full;
    const double cycle = CycleDuration();
    if (cycle <= 0.0) return position;
    const double boundary = std::round(position / cycle) * cycle;
    return std::abs(position - boundary) < kEndSlack ? boundary : position;
}

void TweenState::Tick(double deltaSeconds) {
    if (m_Killed || !m_Playing || m_Complete) return;
    // Checked before any movement, since moving calls setters that would touch the target.
    if (m_Target.IsGone()) {
        KillQuietly();
        return;
    }
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += deltaSeconds;
        if (m_DelayElapsed < m_Delay - kEndSlack) return;
        // Time beyond the delay is played in the same tick: with a delay of 0.5, 0.4 already
        // waited and a step of 0.3, the tween moves by 0.2.
        const double left = m_DelayElapsed - m_Delay;
        deltaSeconds = left < kEndSlack ? 0.0 : left;
        m_DelayElapsed = m_Delay;
    }
    MoveTo(Snapped(m_Position + deltaSeconds), true);
}

void TweenState::MoveTo(double position, bool fireCallbacks) {
    if (m_Killed) return;
    if (!m_ValuesCaptured) {
        // Set before the capture so that a nested call does not capture again. MakeFrom sets it as
        // well, which keeps its swapped values from being overwritten here.
        m_ValuesCaptured = true;
        CaptureValues();
    }
    const double full = FullDuration();
    const double to = std::clamp(position, 0.0, full);
    const bool reachesEnd = to >= full;
    // A repeated move to the same place does nothing. The completion test lets a tween of no
    // length run again after Rewind, which leaves it at 0 but not complete.
    if (m_Started && to == m_Position && m_Complete == reachesEnd) return;

    const Split from = SplitPosition(m_Position);
    const Split there = SplitPosition(to);
    m_Started = true;
    m_Position = to;
    const double cycle = CycleDuration();
    if (there.Cycle > from.Cycle) {
        // Going from cycle 0 to cycle 1000 starts at 936, so 64 boundaries are replayed. Each
        // cycle left is shown at its end before its step callback, and only then is the next one
        // entered.
        long long index = std::max(from.Cycle, there.Cycle - kMaxCyclesPerMove);
        ApplyCycle(index, cycle, fireCallbacks);
        for (++index; index <= there.Cycle; ++index) {
            if (m_Killed) return;
            if (fireCallbacks) Invoke(m_OnStepComplete);
            if (m_Killed) return;
            EnterCycle(index);
            ApplyCycle(index, index == there.Cycle ? there.Time : cycle, fireCallbacks);
        }
    } else {
        if (there.Cycle < from.Cycle) EnterCycle(there.Cycle);
        ApplyCycle(there.Cycle, there.Time, fireCallbacks);
    }
    if (m_Killed) return;
    if (fireCallbacks) Invoke(m_OnUpdate);
    if (m_Killed) return;

    if (!reachesEnd) {
        m_Complete = false;
    } else if (!m_Complete) {
        m_Complete = true;
        if (fireCallbacks) {
            // The loop above reports only boundaries between cycles, so the last cycle is reported
            // here: 3 loops give two calls there and one here.
            Invoke(m_OnStepComplete);
            if (!m_Killed) Invoke(m_OnComplete);
        }
    }
}

void TweenState::Rewind(bool fireCallbacks) {
    if (!m_Started || m_Killed) return;
    MoveTo(0.0, fireCallbacks);
    // For a tween of no length, position 0 is also the end and MoveTo marks it complete, so the
    // flag is cleared afterwards.
    m_Complete = false;
}

void TweenState::Goto(double position, bool andPlay) {
    if (m_Killed) return;
    if (m_Target.IsGone()) {
        KillQuietly();
        return;
    }
    m_DelayElapsed = m_Delay;
    const bool wasComplete = m_Complete;
    MoveTo(position, false);
    if (m_Killed) return;
    m_Playing = andPlay;
    // The move itself was silent, but newly reaching the end is still announced.
    if (m_Complete && !wasComplete) Invoke(m_OnComplete);
}

void TweenState::Complete() {
    if (m_Killed || LoopsForever()) return;
    if (m_Target.IsGone()) {
        KillQuietly();
        return;
    }
    m_DelayElapsed = m_Delay;
    MoveTo(FullDuration(), true);
    if (!m_Killed && m_Complete && m_AutoKill) Kill(false);
}

void TweenState::Kill(bool complete) {
    if (m_Killed) return;
    if (complete) Complete();
    // Complete may already have killed the tween through auto-kill or a callback; this keeps
    // m_OnKill from running twice.
    if (m_Killed) return;
    m_Killed = true;
    Invoke(m_OnKill);
}

}  // namespace platform
