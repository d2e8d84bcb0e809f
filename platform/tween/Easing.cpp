/*
 * Turns a tween's time fraction into an eased fraction, by named curve or by a designer's keys.
 * The named route pins both ends in Evaluate and hands Curve only fractions strictly between 0 and
 * 1, a range the circular formulas need for their square roots. Elastic curves first have their
 * shape resolved by MakeWave. Nothing here keeps state, so calls may come in any order.
 */
#include "platform/tween/Easing.h"

#include "engine/core/AnimationCurve.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of one steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; each later one is centred on its low point and lifted to meet 1 at its edges. The second
// rises 0.25 over 0.5/2.75 from its floor of 0.75.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    if (t < 1.0f / 2.75f) return kScale * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return kScale * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

struct ElasticWave {
    float Amplitude;
    float Period;
    float Phase;
};

// Picks the phase at which the amplitude times its sine is exactly 1, so that the wave meets the
// curve's ends. Amplitude 2 gives a twelfth of the period, and 2 * sin(30 degrees) = 1. Raising
// low amplitudes to 1 also keeps asin within its domain.
ElasticWave MakeWave(const EaseShape& shape, float usualPeriod) {
    const float period = shape.Period > 0.0f ? shape.Period : usualPeriod;
    if (shape.Amplitude <= 1.0f) return {1.0f, period, period / 4.0f};
    return {shape.Amplitude, period, period / kTwoPi * std::asin(1.0f / shape.Amplitude)};
}

float InElastic(float t, const ElasticWave& w) {
    const float u = t - 1.0f;
    return -(w.Amplitude * std::exp2(10.0f * u) * std::sin((u - w.Phase) * kTwoPi / w.Period));
}

float OutElastic(float t, const ElasticWave& w) {
    return w.Amplitude * std::exp2(-10.0f * t) * std::sin((t - w.Phase) * kTwoPi / w.Period) + 1.0f;
}

// u runs from -1 to 1 and the halves join at u = 0, where the wave is -1 and either branch gives
// 0.5.
float InOutElastic(float t, const ElasticWave& w) {
    const float u = t * 2.0f - 1.0f;
    const float wave = w.Amplitude * std::sin((u - w.Phase) * kTwoPi / w.Period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

float InOutPower(float t, float power) {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, power);
    return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

float Curve(Ease ease, float t, const EaseShape& shape) {
    const float s = shape.Overshoot;
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return InOutPower(t, 2.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3.0f);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4.0f);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5.0f);
        case Ease::InExpo: return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt((2.0f - t) * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, MakeWave(shape, 0.3f));
        case Ease::OutElastic: return OutElastic(t, MakeWave(shape, 0.3f));
        case Ease::InOutElastic: return InOutElastic(t, MakeWave(shape, 0.45f));
        // Dips below 0 while t is less than s / (s + 1): with the default overshoot, t = 0.5 gives
        // about -0.088.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) { return Evaluate(ease, t, EaseShape{}); }

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    // Pinned ends: several curves only approach them (InExpo gives 2^-10 at 0, the sines miss 1
    // by a rounding), and a tween must land exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t, shape);
}

// Unlike the named curves, the ends are not pinned: the result is whatever the keys say. Keys from
// 2 to 4 make t = 0.25 sample time 2.5. The empty check comes first because front and back need a
// key.
float Evaluate(const engine::AnimationCurve& curve, float t) {
    if (curve.Empty()) return t;
    const float first = curve.Keys().front().Time;
    const float last = curve.Keys().back().Time;
    return curve.Evaluate(first + (last - first) * t);
}

}  // namespace platform
