#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Color = glm::vec4;

// y is up, z is forward, x is right; a positive turn about up takes forward toward +x.
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

namespace math {

// Vector equality as the game means it: the difference's squared length is below 1e-10.
bool Equal(const Vector3& a, const Vector3& b);
bool Equal(const Vector2& a, const Vector2& b);

Quaternion Identity();
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be;
// identity when `forward` is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// Angle in degrees between two rotations: 0 when their dot is above 1 - 1e-6.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns `from` toward `to` by at most `maxDegrees`, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1]
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // normalised, t clamped
float Lerp(float a, float b, float t);                               // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);           // t clamped to [0, 1]
float InverseLerp(float a, float b, float value);
float Clamp01(float value);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
// Degrees, applied z first, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The inverse of Euler: each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Vector3 Forward(const Quaternion& q);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
Vector3 Normalized(const Vector3& v);                 // zero for a (near) zero vector
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
// The nearest whole number (halves to even), held to the type's range; NaN gives 0. A cast of a
// value out of range is undefined, and a configured number can be any size.
int RoundToInt(double value);
long long RoundToLong(double value);

}  // namespace math
}  // namespace engine
