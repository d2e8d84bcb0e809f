#pragma once

#include "platform/tween/TweenReference.h"

namespace platform {

// The settings and commands shared by tweens and sequences, each returning the handle itself
// so that they chain: `ScaleTo(t, 2.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f)`.
// Settings of a killed tween are ignored.
template <typename Self>
class BasicTween : public TweenReference {
public:
    BasicTween() = default;

    // `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude; `period` is Elastic's.
    Self& SetEase(Ease ease) { return Chain([&] { ApplyEase(ease, std::nullopt, std::nullopt); }); }
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return Chain([&] { ApplyEase(ease, overshootOrAmplitude, std::nullopt); });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Chain([&] { ApplyEase(ease, amplitude, period); });
    }
    Self& SetEase(const engine::AnimationCurve& curve) { return Chain([&] { ApplyEase(curve); }); }
    // Cycles to play: 0 and 1 both mean once, -1 for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain([&] { ApplyLoops(loops, type); }); }
    Self& SetDelay(float seconds) { return Chain([&] { ApplyDelay(seconds); }); }
    // The end value is an offset from the start value (taken when the tween begins).
    Self& SetRelative(bool relative = true) { return Chain([&] { ApplyRelative(relative); }); }
    // Plays from the given end value (or current + it) back to the current value; jumps there now.
    Self& From(bool relative = false) { return Chain([&] { ApplyFrom(relative); }); }
    Self& SetTarget(const TweenTarget& target) { return Chain([&] { ApplyTarget(target); }); }
    Self& SetId(const TweenId& id) { return Chain([&] { ApplyId(id); }); }
    // True: real time, unaffected by the time scale (slow motion does not stretch it).
    Self& SetUpdate(bool ignoreTimeScale) { return Chain([&] { ApplyUpdate(UpdateType::Normal, ignoreTimeScale); }); }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return Chain([&] { ApplyUpdate(type, ignoreTimeScale); });
    }
    // On by default: a finished tween kills itself. Off keeps it to be replayed with Goto.
    Self& SetAutoKill(bool autoKill = true) { return Chain([&] { ApplyAutoKill(autoKill); }); }
    Self& OnComplete(std::function<void()> callback) { return Chain([&] { ApplyOnComplete(std::move(callback)); }); }
    // At the end of every cycle, the last included.
    Self& OnStepComplete(std::function<void()> callback) {
        return Chain([&] { ApplyOnStepComplete(std::move(callback)); });
    }
    // After every move while it plays.
    Self& OnUpdate(std::function<void()> callback) { return Chain([&] { ApplyOnUpdate(std::move(callback)); }); }
    // When killed, by any means except the death of its target.
    Self& OnKill(std::function<void()> callback) { return Chain([&] { ApplyOnKill(std::move(callback)); }); }
    Self& Pause() { return Chain([&] { ApplyPause(); }); }
    Self& Play() { return Chain([&] { ApplyPlay(); }); }

protected:
    explicit BasicTween(std::weak_ptr<TweenState> state) : TweenReference(std::move(state)) {}

private:
    template <typename F>
    Self& Chain(F&& apply) {
        apply();
        return static_cast<Self&>(*this);
    }
};

}  // namespace platform
