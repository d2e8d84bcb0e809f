/*
 * Records the rest position on waking and returns to it at each start, so that repeated starts
 * begin from the same place.
 */
#include "framework/ui/Mover.h"

#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

void Mover::Awake() {
    AnimatorBase::Awake();
    // IsLocal chooses the space here, in the reset and in the tween, so switching it after waking
    // would restore a position in the wrong space.
    m_InitialPosition = IsLocal ? transform().LocalPosition() : transform().Position();
}

void Mover::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal) {
        transform().SetLocalPosition(m_InitialPosition);
    } else {
        transform().SetPosition(m_InitialPosition);
    }
}

void Mover::StartAnimation() {
    AnimatorBase::StartAnimation();
    ResetValues();
    platform::Tween tween = IsLocal ? platform::LocalMoveTo(transform(), FinalPosition, Duration)
                                    : platform::MoveTo(transform(), FinalPosition, Duration);
    tween.SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
    Keep(tween);
}

}  // namespace CopperleafSDK
