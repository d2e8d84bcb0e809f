/*
 * Passes queries, settings and commands from a handle on to the tween state it weakly refers to.
 * Apart from equality, the methods lock the weak pointer first, so the state outlives the call
 * even if a callback drops its other owners. Queries and settings go through Live, which turns
 * away killed tweens; commands that drive playback go through Controllable, which also turns away
 * tweens nested in a sequence. With no state to work on, queries answer false or zero and the rest
 * do nothing.
 */
#include "platform/tween/TweenReference.h"

#include "platform/tween/TweenState.h"

#include "engine/core/Log.h"


namespace platform {

std::shared_ptr<TweenState> TweenReference::Live() const {
    std::shared_ptr<TweenState> state = m_State.lock();
    // A successful lock is not enough: an owner may still hold a state that has already been
    // killed.
    if (!state || state->IsKilled()) return nullptr;
    return state;
}

// `what` is the verb put into the warning. A dead reference gives null without a word; only a live
// nested tween is reported.
std::shared_ptr<TweenState> TweenReference::Controllable(const char* what) const {
    std::shared_ptr<TweenState> state = Live();
    if (state && state->IsNested()) {
        engine::Log::Warning("[Tween] Cannot {} a tween inside a sequence on its own: its sequence drives it", what);
        return nullptr;
    }
    return state;
}

bool TweenReference::IsActive() const { return Live() != nullptr; }

bool TweenReference::IsPlaying() const {
    const auto state = Live();
    return state && state->IsPlaying();
}

bool TweenReference::IsComplete() const {
    const auto state = Live();
    return state && state->IsComplete();
}

float TweenReference::Elapsed(bool includeLoops) const {
    const auto state = Live();
    if (!state) return 0.0f;
    // With cycles of 2 s and a position of 5 s this gives 5 with loops counted and 1 without.
    return static_cast<float>(includeLoops ? state->Position() : state->TimeInCycle());
}

float TweenReference::Duration(bool includeLoops) const {
    const auto state = Live();
    if (!state) return 0.0f;
    return static_cast<float>(includeLoops ? state->FullDuration() : state->CycleDuration());
}

int TweenReference::CompletedLoops() const {
    const auto state = Live();
    return state ? state->CompletedLoops() : 0;
}

bool TweenReference::IsInSequence() const {
    const auto state = Live();
    return state && state->IsNested();
}

bool TweenReference::operator==(const TweenReference& other) const {
    // Compares ownership instead of locked pointers, so two references to the same tween stay
    // equal after it has gone, and two empty references are equal too.
    return !m_State.owner_before(other.m_State) && !other.m_State.owner_before(m_State);
}

void TweenReference::Kill(bool complete) {
    if (const auto state = Controllable("kill")) state->Kill(complete);
}

void TweenReference::Complete() {
    if (const auto state = Controllable("complete")) state->Complete();
}

void TweenReference::Goto(float seconds, bool andPlay) {
    if (const auto state = Controllable("move")) state->Goto(seconds, andPlay);
}

void TweenReference::ApplyEase(Ease ease, std::optional<float> overshootOrAmplitude, std::optional<float> period) {
    const auto state = Live();
    if (!state) return;
    EaseShape shape;
    // One number fills both fields. The shape starts fresh on each call, so a parameter left out
    // goes back to its default and not to what an earlier call had set.
    if (overshootOrAmplitude) shape.Overshoot = shape.Amplitude = *overshootOrAmplitude;
    if (period) shape.Period = *period;
    state->SetEase(ease, shape);
}

void TweenReference::ApplyEase(const engine::AnimationCurve& curve) {
    if (const auto state = Live()) state->SetEase(curve);
}

void TweenReference::ApplyLoops(int loops, LoopType type) {
    if (const auto state = Live()) state->SetLoops(loops, type);
}

void TweenReference::ApplyDelay(float seconds) {
    if (const auto state = Live()) state->SetDelay(seconds);
}

void TweenReference::ApplyRelative(bool relative) {
    if (const auto state = Live()) state->SetRelative(relative);
}

void TweenReference::ApplyFrom(bool relative) {
    const auto state = Live();
    // Refused by kinds of tween that keep the base MakeFrom, and by value tweens whose start has
    // already been taken.
    if (state && !state->MakeFrom(relative)) {
        engine::Log::Warning("[Tween] From needs a value tween that has not begun yet");
    }
}

void TweenReference::ApplyTarget(const TweenTarget& target) {
    if (const auto state = Live()) state->SetTarget(target);
}

void TweenReference::ApplyId(const TweenId& id) {
    if (const auto state = Live()) state->SetId(id);
}

void TweenReference::ApplyUpdate(UpdateType type, bool ignoreTimeScale) {
    if (const auto state = Live()) state->SetUpdate(type, ignoreTimeScale);
}

void TweenReference::ApplyAutoKill(bool autoKill) {
    if (const auto state = Live()) state->SetAutoKill(autoKill);
}

void TweenReference::ApplyOnComplete(std::function<void()> callback) {
    if (const auto state = Live()) state->SetOnComplete(std::move(callback));
}

void TweenReference::ApplyOnStepComplete(std::function<void()> callback) {
    if (const auto state = Live()) state->SetOnStepComplete(std::move(callback));
}

void TweenReference::ApplyOnUpdate(std::function<void()> callback) {
    if (const auto state = Live()) state->SetOnUpdate(std::move(callback));
}

void TweenReference::ApplyOnKill(std::function<void()> callback) {
    if (const auto state = Live()) state->SetOnKill(std::move(callback));
}

void TweenReference::ApplyPause() {
    // Pause and play steer playback, so unlike the other Apply methods they are refused inside a
    // sequence.
    if (const auto state = Controllable("pause")) state->Pause();
}

void TweenReference::ApplyPlay() {
    if (const auto state = Controllable("play")) state->Play();
}

}  // namespace platform
