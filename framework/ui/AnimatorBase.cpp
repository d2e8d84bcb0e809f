/*
 * Ties one tween to the life of a component: enabling subscribes to the level reset, restores the
 * rest state and may start the tween, and disabling undoes both. Subclasses build the tween in
 * StartAnimation and pass it to Keep.
 */
#include "framework/ui/AnimatorBase.h"

#include "engine/core/Random.h"
#include "framework/flow/GameManagerBase.h"

namespace CopperleafSDK {

void AnimatorBase::Awake() {
    // Drawn once and written over the configured StartTime, so later starts of this object skip
    // the same fraction.
    if (RandomStartTime) StartTime = engine::Random::Range(0.0f, 1.0f);
}

void AnimatorBase::Start() { SetRestartAction(); }

void AnimatorBase::OnEnable() {
    GameManagerBase::OnLevelReset.Add(this, &AnimatorBase::OnGameReset);
    ResetValues();
    if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::OnDisable() {
    GameManagerBase::OnLevelReset.Remove(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::OnGameReset() { ResetValues(); }

void AnimatorBase::ResetValues() { StopAnimation(); }

void AnimatorBase::StartAnimation() { StopAnimation(); }

void AnimatorBase::StopAnimation() {
    if (Tween.IsActive()) Tween.Kill(true);
    Tween = {};
}

void AnimatorBase::Keep(platform::Tween i_Tween) {
    Tween = i_Tween;
    // A StartTime of 0.25 with a Duration of 2 begins 0.5 seconds in; 0 and 1 skip nothing.
    if (StartTime > 0.0f && StartTime < 1.0f) Tween.Goto(StartTime * Duration, true);
}

}  // namespace CopperleafSDK
