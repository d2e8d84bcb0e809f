/*
 * Starts up to three separate tweens at each enable and kills them on disable. Position and scale
 * jump to their start and tween back to the value just read, so the object should be at rest when
 * TweenIt runs. The rotation has no jump: it turns on from the present rotation by TargetEuler.
 */
#include "framework/ui/TweenPRS.h"

#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

void TweenPRS::OnEnable() { TweenIt(); }

void TweenPRS::OnDisable() { platform::KillTweensOf(transform()); }

void TweenPRS::TweenIt() {
    engine::Transform& t = transform();
    const auto settings = [&](platform::Tween& tween) {
        tween.SetEase(EaseType).SetLoops(Loops, LoopType).SetDelay(Delay);
    };
    if (DoPosition) {
        m_InitialPosition = t.LocalPosition();
        // An offset from rest: resting at y 2 with a TargetPosition y of -5, the object starts at
        // -3 and rises to 2.
        t.SetLocalPosition(m_InitialPosition + TargetPosition);
        platform::Tween tween = platform::LocalMoveTo(t, m_InitialPosition, Durration);
        settings(tween);
    }
    if (DoRotation) {
        platform::Tween tween = platform::LocalRotateTo(t, TargetEuler, Durration, platform::RotateMode::AddOwnAxes);
        settings(tween);
    }
    if (DoScale) {
        m_InitialScale = t.LocalScale();
        // TargetScale is where the scale starts, not where it ends.
        t.SetLocalScale(TargetScale);
        platform::Tween tween = platform::ScaleTo(t, m_InitialScale, Durration);
        settings(tween);
    }
}

}  // namespace CopperleafSDK
