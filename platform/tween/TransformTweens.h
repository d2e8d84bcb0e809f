#pragma once

#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace platform {

// Tweens of a transform, made by its scene's TweenManager. The transform is their target: they
// stop with KillTweensOf(transform) and die quietly with its object.

Tween MoveTo(engine::Transform& transform, const engine::Vector3& end, float duration);
Tween LocalMoveTo(engine::Transform& transform, const engine::Vector3& end, float duration);
Tween ScaleTo(engine::Transform& transform, const engine::Vector3& end, float duration);
Tween ScaleTo(engine::Transform& transform, float end, float duration);
// The shortest way round.
Tween RotateTo(engine::Transform& transform, const engine::Quaternion& end, float duration);
Tween RotateTo(engine::Transform& transform, const engine::Vector3& endEuler, float duration,
               RotateMode mode = RotateMode::Shortest);
Tween LocalRotateTo(engine::Transform& transform, const engine::Quaternion& end, float duration);
Tween LocalRotateTo(engine::Transform& transform, const engine::Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Shortest);

// Springs toward the punch (an offset from where it is) and settles exactly where it began.
Tween PunchPosition(engine::Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(engine::Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Euler degrees about the transform's own axes.
Tween PunchRotation(engine::Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Local position, local rotation (Euler degrees) and scale.
Tween ShakePosition(engine::Transform& transform, const engine::Vector3& strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(engine::Transform& transform, const engine::Vector3& strength, float duration, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(engine::Transform& transform, const engine::Vector3& strength, float duration, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// Kills the transform's tweens (and sequences with a step on it); the number killed.
int KillTweensOf(engine::Transform& transform, bool complete = false);

}  // namespace platform
