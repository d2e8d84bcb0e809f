#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/UpdateType.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class AnimationCurve;
}

namespace platform {

class TweenState;

// A weak reference to a tween or sequence. It never keeps the tween alive and never dangles:
// once the tween is killed (or has finished and killed itself) every query answers as for
// nothing and every command does nothing. Empty by default.
class TweenReference {
public:
    TweenReference() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start delay ended, every loop counted unless asked otherwise.
    float Elapsed(bool includeLoops = true) const;
    // One cycle, or all of them; infinite for a tween that loops for ever; 0 when not active.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    bool IsInSequence() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenReference& other) const;

    // Stops it for good; with `complete` it first jumps to its end, as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop and completes (callbacks included). Does nothing to a
    // tween that loops for ever.
    void Complete();
    // Jumps to a time (the start delay skipped, loops counted) without the callbacks on the way,
    // then plays on from there or stays paused there.
    void Goto(float seconds, bool andPlay = false);

protected:
    explicit TweenReference(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}
    // The tween when it can still be given settings (killed ones cannot).
    std::shared_ptr<TweenState> Live() const;
    // The tween when it may also be driven on its own: not inside a sequence.
    std::shared_ptr<TweenState> Controllable(const char* what) const;

    void ApplyEase(Ease ease, std::optional<float> overshootOrAmplitude, std::optional<float> period);
    void ApplyEase(const engine::AnimationCurve& curve);
    void ApplyLoops(int loops, LoopType type);
    void ApplyDelay(float seconds);
    void ApplyRelative(bool relative);
    void ApplyFrom(bool relative);
    void ApplyTarget(const TweenTarget& target);
    void ApplyId(const TweenId& id);
    void ApplyUpdate(UpdateType type, bool ignoreTimeScale);
    void ApplyAutoKill(bool autoKill);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnStepComplete(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnKill(std::function<void()> callback);
    void ApplyPause();
    void ApplyPlay();

    std::weak_ptr<TweenState> m_State;

    friend class TweenManager;
    friend class Tween;
    friend class Sequence;
};

}  // namespace platform
