#pragma once

#include "platform/tween/BasicTween.h"

#include <functional>

namespace platform {

class SequenceState;

// The handle to a sequence: tweens placed on one timeline, each beginning from where the ones
// before it left things. A tween that goes in belongs to the sequence from then on (its own
// start delay moves it later on the timeline; it cannot be paused or killed on its own).
// The sequence's own ease is Linear unless set.
class Sequence final : public BasicTween<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const TweenReference& tween);
    // At the same time as the last thing added.
    Sequence& Join(const TweenReference& tween);
    // At a time of the timeline, seconds from its start.
    Sequence& Insert(float at, const TweenReference& tween);
    // At the start, moving everything else later by its length.
    Sequence& Prepend(const TweenReference& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<TweenState> state) : BasicTween(std::move(state)) {}
    std::shared_ptr<SequenceState> Layout() const;
    friend class TweenManager;
};

}  // namespace platform
