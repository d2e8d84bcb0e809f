/*
 * Builds a sequence through chained calls on a handle. Each call fetches the shared SequenceState
 * through Layout, passes the step on and returns the handle; when Live gives nothing the call does
 * nothing, and a callback passed to it is dropped uncalled.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceState.h"
#include "platform/tween/TimerTweenState.h"

namespace platform {

// The cast is unchecked, so a Sequence must only ever hold a SequenceState; null stays null.
std::shared_ptr<SequenceState> Sequence::Layout() const { return std::static_pointer_cast<SequenceState>(Live()); }

Sequence& Sequence::Append(const TweenReference& tween) {
    // An expired handle locks to null, which is passed on as it is.
    if (const auto layout = Layout()) layout->Append(tween.m_State.lock());
    return *this;
}

Sequence& Sequence::Join(const TweenReference& tween) {
    if (const auto layout = Layout()) layout->Join(tween.m_State.lock());
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenReference& tween) {
    if (const auto layout = Layout()) layout->Insert(at, tween.m_State.lock());
    return *this;
}

Sequence& Sequence::Prepend(const TweenReference& tween) {
    if (const auto layout = Layout()) layout->Prepend(tween.m_State.lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto layout = Layout()) layout->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto layout = Layout()) layout->PrependInterval(seconds);
    return *this;
}

namespace {

// Wraps a callback as a timer tween of length 0 that calls it on completion, so callbacks go
// through the same Append and Insert as tweens.
std::shared_ptr<TweenState> CallbackStep(std::function<void()> callback) {
    auto step = std::make_shared<TimerTweenState>(0.0f);
    step->SetOnComplete(std::move(callback));
    return step;
}

}  // namespace

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto layout = Layout()) layout->Append(CallbackStep(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (const auto layout = Layout()) layout->Insert(at, CallbackStep(std::move(callback)));
    return *this;
}

}  // namespace platform
