#include "framework/ui/Easing.h"

#include <cmath>
#include <numbers>

namespace CopperleafSDK {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackS = 1.70158f;
constexpr float kBackS2 = 2.5949095f;
}  // namespace

float Easing::Quadratic::In(float k) { return k * k; }
float Easing::Quadratic::Out(float k) { return k * (2.0f - k); }
float Easing::Quadratic::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return 0.5f * k * k;
    k -= 1.0f;
    return -0.5f * (k * (k - 2.0f) - 1.0f);
}

float Easing::Cubic::In(float k) { return k * k * k; }
float Easing::Cubic::Out(float k) {
    k -= 1.0f;
    return k * k * k + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return 0.5f * k * k * k;
    k -= 2.0f;
    return 0.5f * (k * k * k + 2.0f);
}

float Easing::Quartic::In(float k) { return k * k * k * k; }
float Easing::Quartic::Out(float k) {
    k -= 1.0f;
    return 1.0f - k * k * k * k;
}
float Easing::Quartic::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return 0.5f * k * k * k * k;
    k -= 2.0f;
    return -0.5f * (k * k * k * k - 2.0f);
}

float Easing::Quintic::In(float k) { return k * k * k * k * k; }
float Easing::Quintic::Out(float k) {
    k -= 1.0f;
    return k * k * k * k * k + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return 0.5f * k * k * k * k * k;
    k -= 2.0f;
    return 0.5f * (k * k * k * k * k + 2.0f);
}

float Easing::Sinusoidal::In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
float Easing::Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0f); }
float Easing::Sinusoidal::InOut(float k) { return 0.5f * (1.0f - std::cos(kPi * k)); }

float Easing::Exponential::In(float k) { return k == 0.0f ? 0.0f : std::pow(1024.0f, k - 1.0f); }
float Easing::Exponential::Out(float k) { return k == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k); }
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    if ((k *= 2.0f) < 1.0f) return 0.5f * std::pow(1024.0f, k - 1.0f);
    return 0.5f * (-std::pow(2.0f, -10.0f * (k - 1.0f)) + 2.0f);
}

float Easing::Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float Easing::Circular::Out(float k) {
    k -= 1.0f;
    return std::sqrt(1.0f - k * k);
}
float Easing::Circular::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return -0.5f * (std::sqrt(1.0f - k * k) - 1.0f);
    k -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - k * k) + 1.0f);
}

// Amplitude 1, so the phase shift is a quarter of the period.
float Easing::Elastic::In(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    constexpr float p = 0.4f;
    constexpr float s = p / 4.0f;
    k -= 1.0f;
    return -(std::pow(2.0f, 10.0f * k) * std::sin((k - s) * (2.0f * kPi) / p));
}
float Easing::Elastic::Out(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    constexpr float p = 0.4f;
    constexpr float s = p / 4.0f;
    return std::pow(2.0f, -10.0f * k) * std::sin((k - s) * (2.0f * kPi) / p) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    constexpr float p = 0.4f;
    constexpr float s = p / 4.0f;
    if ((k *= 2.0f) < 1.0f) {
        k -= 1.0f;
        return -0.5f * std::pow(2.0f, 10.0f * k) * std::sin((k - s) * (2.0f * kPi) / p);
    }
    k -= 1.0f;
    return std::pow(2.0f, -10.0f * k) * std::sin((k - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

float Easing::Back::In(float k) { return k * k * ((kBackS + 1.0f) * k - kBackS); }
float Easing::Back::Out(float k) {
    k -= 1.0f;
    return k * k * ((kBackS + 1.0f) * k + kBackS) + 1.0f;
}
float Easing::Back::InOut(float k) {
    if ((k *= 2.0f) < 1.0f) return 0.5f * (k * k * ((kBackS2 + 1.0f) * k - kBackS2));
    k -= 2.0f;
    return 0.5f * (k * k * ((kBackS2 + 1.0f) * k + kBackS2) + 2.0f);
}

float Easing::Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
float Easing::Bounce::Out(float k) {
    if (k < 1.0f / 2.75f) return 7.5625f * k * k;
    if (k < 2.0f / 2.75f) {
        k -= 1.5f / 2.75f;
        return 7.5625f * k * k + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        k -= 2.25f / 2.75f;
        return 7.5625f * k * k + 0.9375f;
    }
    k -= 2.625f / 2.75f;
    return 7.5625f * k * k + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) return In(k * 2.0f) * 0.5f;
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float Easing::Ease(Type i_Type, float k) {
    switch (i_Type) {
        case Type::QuadraticIn: return Quadratic::In(k);
        case Type::QuadraticOut: return Quadratic::Out(k);
        case Type::QuadraticInOut: return Quadratic::InOut(k);
        case Type::CubicIn: return Cubic::In(k);
        case Type::CubicOut: return Cubic::Out(k);
        case Type::CubicInOut: return Cubic::InOut(k);
        case Type::QuarticIn: return Quartic::In(k);
        case Type::QuarticOut: return Quartic::Out(k);
        case Type::QuarticInOut: return Quartic::InOut(k);
        case Type::QuinticIn: return Quintic::In(k);
        case Type::QuinticOut: return Quintic::Out(k);
        case Type::QuinticInOut: return Quintic::InOut(k);
        case Type::SinusoidalIn: return Sinusoidal::In(k);
        case Type::SinusoidalOut: return Sinusoidal::Out(k);
        case Type::SinusoidalInOut: return Sinusoidal::InOut(k);
        case Type::ExponentialIn: return Exponential::In(k);
        case Type::ExponentialOut: return Exponential::Out(k);
        case Type::ExponentialInOut: return Exponential::InOut(k);
        case Type::CircularIn: return Circular::In(k);
        case Type::CircularOut: return Circular::Out(k);
        case Type::CircularInOut: return Circular::InOut(k);
        case Type::ElasticIn: return Elastic::In(k);
        case Type::ElasticOut: return Elastic::Out(k);
        case Type::ElasticInOut: return Elastic::InOut(k);
        case Type::BackIn: return Back::In(k);
        case Type::BackOut: return Back::Out(k);
        case Type::BackInOut: return Back::InOut(k);
        case Type::BounceIn: return Bounce::In(k);
        case Type::BounceOut: return Bounce::Out(k);
        case Type::BounceInOut: return Bounce::InOut(k);
        case Type::Linear: break;
    }
    return k;
}

}  // namespace CopperleafSDK
