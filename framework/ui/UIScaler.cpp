/*
 * Tweens the local scale to FinalScale, from InitialScale or from the scale it has at the start.
 */
#include "framework/ui/UIScaler.h"

#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

void UIScaler::Awake() {
    AnimatorBase::Awake();
    // The object's own scale on waking, which ResetValues restores. It is separate from
    // InitialScale, the configured start of the tween.
    m_InitialScale = transform().LocalScale();
}

void UIScaler::ResetValues() {
    AnimatorBase::ResetValues();
    transform().SetLocalScale(m_InitialScale);
}

void UIScaler::StartAnimation() {
    AnimatorBase::StartAnimation();
    if (SetInitialScaleStart) transform().SetLocalScale(InitialScale);
    platform::Tween tween = platform::ScaleTo(transform(), FinalScale, Duration);
    tween.SetEase(Ease)
        .SetRelative(IsRelative)
        .SetLoops(LoopCount, LoopType)
        .SetUpdate(UpdateType, UpdateFrameIndependant);
    Keep(tween);
}

}  // namespace CopperleafSDK
