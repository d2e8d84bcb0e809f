/*
 * Records the rest rotation on waking and adds a turn at each start. Unlike Mover, StartAnimation
 * makes no ResetValues call of its own.
 */
#include "framework/ui/Rotator.h"

#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

void Rotator::Awake() {
    AnimatorBase::Awake();
    // Recorded in the space IsLocal names; ResetValues writes it back in that space, so the flag
    // must not change in between.
    m_InitialRotation = IsLocal ? transform().LocalRotation() : transform().Rotation();
}

void Rotator::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal) {
        transform().SetLocalRotation(m_InitialRotation);
    } else {
        transform().SetRotation(m_InitialRotation);
    }
}

void Rotator::StartAnimation() {
    AnimatorBase::StartAnimation();
    // The angles are an amount to turn, not a rotation to reach, so 360 makes a full turn.
    constexpr platform::RotateMode kOwnAxes = platform::RotateMode::AddOwnAxes;
    platform::Tween tween = IsLocal ? platform::LocalRotateTo(transform(), FinalLocalRotation, Duration, kOwnAxes)
                                    : platform::RotateTo(transform(), FinalLocalRotation, Duration, kOwnAxes);
    tween.SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
    Keep(tween);
}

}  // namespace CopperleafSDK
