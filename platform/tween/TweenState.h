#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/UpdateType.h"

#include "engine/core/AnimationCurve.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The life of one tween or sequence, behind the handles. Time is measured from the end of the
// start delay; a position runs from 0 to the full duration (every loop), split into cycles.
// Start values are taken when the tween first moves, so a step of a sequence starts from where
// the steps before it left things.
class TweenState {
public:
    TweenState() = default;
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // Settings.
    void SetEase(Ease ease, const EaseShape& shape);
    void SetEase(const engine::AnimationCurve& curve);
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetRelative(bool relative);
    // Swaps start and end: plays from `end` (or current + end) to the current value, and jumps
    // to the start at once. False when this kind of tween has no such form or already began.
    virtual bool MakeFrom(bool relative);
    void SetTarget(const TweenTarget& target) { m_Target = target; }
    void SetId(const TweenId& id) { m_Id = id; }
    void SetUpdate(UpdateType type, bool ignoreTimeScale);
    void SetAutoKill(bool autoKill) { m_AutoKill = autoKill; }
    void SetOnComplete(std::function<void()> callback) { m_OnComplete = std::move(callback); }
    void SetOnStepComplete(std::function<void()> callback) { m_OnStepComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { m_OnUpdate = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { m_OnKill = std::move(callback); }

    // Queries.
    bool IsKilled() const { return m_Killed; }
    bool IsComplete() const { return m_Complete; }
    bool IsPlaying() const { return !m_Killed && m_Playing && !m_Complete; }
    bool IsNested() const { return m_Parent != nullptr; }
    bool HasStarted() const { return m_Started; }
    bool LoopsForever() const { return m_Loops < 0; }
    int Loops() const { return m_Loops; }
    float Delay() const { return m_Delay; }
    UpdateType GetUpdateType() const { return m_UpdateType; }
    bool IgnoresTimeScale() const { return m_IgnoreTimeScale; }
    bool AutoKills() const { return m_AutoKill; }
    const TweenTarget& Target() const { return m_Target; }
    const TweenId& Id() const { return m_Id; }
    bool TargetIsGone() const { return m_Target.IsGone(); }
    virtual double CycleDuration() const = 0;
    // Infinite when it loops for ever.
    double FullDuration() const;
    double Position() const { return m_Position; }
    double TimeInCycle() const;
    int CompletedLoops() const;
    // Own target or id, or those of a tween nested inside.
    virtual bool UsesTarget(const TweenTarget& target) const;
    virtual bool UsesId(const TweenId& id) const;
    const TweenState* Parent() const { return m_Parent; }
    void SetParent(TweenState* parent) { m_Parent = parent; }

    // Driving. Tick is the per-frame advance of a top-level tween.
    void Tick(double deltaSeconds);
    void MoveTo(double position, bool fireCallbacks);
    void Goto(double position, bool andPlay);
    // Back to the start values, and not complete even when it lasts no time (a sequence's
    // callback fires again on the next pass).
    void Rewind(bool fireCallbacks);
    void Complete();
    void Kill(bool complete);
    // The target is gone: stop without touching it and without callbacks, which would.
    void KillQuietly() { m_Killed = true; }
    void Pause() { m_Playing = false; }
    void Play() { m_Playing = true; }
    // A nested tween gives its delay to the sequence, which places it that much later.
    float TakeDelay();
    void ForceSingleCycle() { m_Loops = 1; }

protected:
    bool IsRelative() const { return m_Relative; }
    LoopType GetLoopType() const { return m_LoopType; }
    bool ValuesCaptured() const { return m_ValuesCaptured; }
    void MarkValuesCaptured() { m_ValuesCaptured = true; }
    // The eased fraction for a cycle, with the direction of yoyo cycles applied.
    float EasedFraction(long long cycle, double timeInCycle) const;
    float Eased(float fraction) const;

    // Takes the start values; called once, just before the first move.
    virtual void CaptureValues() {}
    // Shows the state at a time of a cycle.
    virtual void ApplyCycle(long long cycle, double timeInCycle, bool fireCallbacks) = 0;
    // A new cycle begins while playing forward (sequences rewind their steps on a restart).
    virtual void EnterCycle(long long cycle) { (void)cycle; }

private:
    struct Split {
        long long Cycle;
        double Time;
    };
    Split SplitPosition(double position) const;
    double Snapped(double position) const;
    static void Invoke(const std::function<void()>& callback) {
        if (callback) callback();
    }

    Ease m_Ease = kDefaultEase;
    EaseShape m_EaseShape;
    std::optional<engine::AnimationCurve> m_EaseCurve;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    float m_Delay = 0.0f;
    bool m_Relative = false;
    TweenTarget m_Target;
    TweenId m_Id;
    UpdateType m_UpdateType = UpdateType::Normal;
    bool m_IgnoreTimeScale = false;
    bool m_AutoKill = true;
    std::function<void()> m_OnComplete;
    std::function<void()> m_OnStepComplete;
    std::function<void()> m_OnUpdate;
    std::function<void()> m_OnKill;

    TweenState* m_Parent = nullptr;
    double m_Position = 0.0;
    double m_DelayElapsed = 0.0;
    bool m_ValuesCaptured = false;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Playing = true;
    bool m_Killed = false;
};

}  // namespace platform
