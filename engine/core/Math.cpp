/*
 * Implements vector and rotation arithmetic as stateless functions over glm types, with angles in
 * degrees at the interface and radians inside. The functions build on one another: Euler goes
 * through AngleAxis, RotateTowards measures with Angle and hands a fraction to SlerpUnclamped, and
 * Slerp only clamps before calling it. Degenerate input, such as a zero vector or equal ends, is
 * caught before the division it would spoil.
 */
#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {
namespace {
// This is a squared length, so it matches a distance of 1e-5; LookRotation uses it too, to spot
// directions too short to normalise.
constexpr float kEqualSqr = 1e-10f;

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in a float, which would break
    // the [0, 360) range.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

bool Equal(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < kEqualSqr; }
bool Equal(const Vector2& a, const Vector2& b) {
    const Vector2 d = a - b;
    return glm::dot(d, d) < kEqualSqr;
}

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (SqrMagnitude(forward) < kEqualSqr) return Identity();
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (SqrMagnitude(x) < kEqualSqr) {
        // Looking straight along `up`: any right axis will do; take one that keeps x stable.
        x = glm::cross(std::abs(z.y) < 0.99f ? kUp : kForward, z);
    }
    x = glm::normalize(x);
    // Rebuilt from z and x rather than taken from `up`, which need not be perpendicular to
    // `forward`; the cross of two perpendicular unit vectors already has unit length.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same turn, hence the abs; the dot is the cosine of half the angle, so
    // 0.7071 gives 2 * 45 = 90 degrees.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // The cut-off is about 0.16 degrees, so RotateTowards snaps to its target once it is that
    // close.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(dot) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {  // the short way round
        end = -b;
        cosTheta = -cosTheta;
    }
    // sin(theta) nears zero here and the division below would blow up, so nearly equal rotations
    // are blended linearly.
    if (cosTheta > 1.0f - 1e-6f) return glm::normalize(Quaternion(a * (1.0f - t) + end * t));
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    return glm::normalize(Quaternion(a * (std::sin((1.0f - t) * theta) / sinTheta) +
                                     end * (std::sin(t * theta) / sinTheta)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a * (1.0f - t) + end * t));
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = Magnitude(delta);
    // Returning the target itself, not a computed point, lets repeated calls arrive exactly; the
    // zero test also keeps a negative maxDistance from dividing by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis));
}

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of R = Ry * Rx * Rz: m[2][1] (row 1 of column 2) = -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond 0.9999, about 89.2 degrees of pitch, the cos(x) factor in the elements read here
    // nearly vanishes, so y and z can no longer be told apart.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the turn about up into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Repeat360(x * kRad2Deg), Repeat360(y * kRad2Deg), Repeat360(z * kRad2Deg)};
}

Vector3 Forward(const Quaternion& q) { return q * kForward; }

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    const float dot = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * kRad2Deg;
}

Vector3 Normalized(const Vector3& v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

namespace {

template <class Int>
Int RoundSaturated(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    // The largest values are powers of two minus one, which a double cannot hold: compare with the
    // power of two itself.
    constexpr double kLimit = -static_cast<double>(std::numeric_limits<Int>::min());
    // For int the limit is 2147483648, so 3e9 becomes 2147483647; the lower test is strict because
    // -2147483648 itself fits.
    if (rounded >= kLimit) return std::numeric_limits<Int>::max();
    if (rounded < -kLimit) return std::numeric_limits<Int>::min();
    return static_cast<Int>(rounded);
}

}  // namespace

int RoundToInt(double value) { return RoundSaturated<int>(value); }
long long RoundToLong(double value) { return RoundSaturated<long long>(value); }

}  // namespace engine::math
