#pragma once

#include "platform/tween/Ease.h"

namespace engine {
class AnimationCurve;
}

namespace platform {

// The knobs of the curves that have them. A period of 0 lets the curve pick its usual one
// (0.3 for In and Out elastic, 0.45 for InOut).
struct EaseShape {
    float Overshoot = 1.70158f;  // Back
    float Amplitude = 1.0f;      // Elastic; below 1 counts as 1
    float Period = 0.0f;         // Elastic
};

// The eased fraction of a tween at time fraction t. Every curve gives exactly 0 at t <= 0 and
// exactly 1 at t >= 1; between, Back and Elastic leave [0, 1]. `Unset` is the default curve
// (OutQuad), so a tween that was never given an ease eases like one that was given the default.
float Evaluate(Ease ease, float t);
float Evaluate(Ease ease, float t, const EaseShape& shape);

// A designer's curve as an ease: t runs over the curve's keys from the first to the last.
// An empty curve eases linearly rather than freezing the tween at 0.
float Evaluate(const engine::AnimationCurve& curve, float t);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace platform
