#pragma once

#include "platform/tween/BasicTween.h"

namespace platform {

// The handle to one tween (or, taken from a Sequence, to a sequence): safe to keep and to use
// after the tween has finished.
class Tween final : public BasicTween<Tween> {
public:
    Tween() = default;
    // Any tween or sequence reference, seen as a plain tween.
    Tween(const TweenReference& other) : BasicTween(other.m_State) {}

private:
    explicit Tween(std::weak_ptr<TweenState> state) : BasicTween(std::move(state)) {}
    friend class TweenManager;
};

}  // namespace platform
