/*
 * Wraps a transform's position, rotation or scale in a getter and a setter and hands them to the
 * TweenManager of its scene. Plain moves and scales go through To, Euler rotations through Rotate,
 * and hits and jolts through the Punch and Shake families. The tweens pass through Targeted before
 * they are returned, which ties them to the transform and lets KillTweensOf find them.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace platform {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Looked up on each call from the object's current scene; the first call for a scene also makes
// its manager.
TweenManager& ManagerOf(Transform& transform) { return TweenManager::Of(transform.gameObject().scene()); }

// The target stands guard: once the object is gone the lambdas below, which hold the bare
// transform, are never called again.
Tween Targeted(Tween tween, Transform& transform) { return tween.SetTarget(transform); }

}  // namespace

// The lambdas capture the pointer by value, since they live on in the tween after this call
// returns.
Tween MoveTo(Transform& transform, const Vector3& end, float duration) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).To([t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); },
                                            end, duration),
                    transform);
}

// The end is relative to the parent, so a parent that moves meanwhile carries the whole motion
// along.
Tween LocalMoveTo(Transform& transform, const Vector3& end, float duration) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).To([t] { return t->LocalPosition(); },
                                            [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration),
                    transform);
}

Tween ScaleTo(Transform& transform, const Vector3& end, float duration) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).To([t] { return t->LocalScale(); },
                                            [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration),
                    transform);
}

// The number is repeated on all axes: 2 gives an end scale of (2, 2, 2).
Tween ScaleTo(Transform& transform, float end, float duration) { return ScaleTo(transform, Vector3(end), duration); }

// Takes the quaternion overload of To, which has no RotateMode: a quaternion names an orientation,
// not a number of turns.
Tween RotateTo(Transform& transform, const Quaternion& end, float duration) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).To([t] { return t->Rotation(); },
                                            [t](const Quaternion& q) { t->SetRotation(q); }, end, duration),
                    transform);
}

// Goes through Rotate so that the mode can decide the way round; Euler angles can tell 370 degrees
// from 10, which an orientation alone cannot.
Tween RotateTo(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Rotate([t] { return t->Rotation(); },
                                                [t](const Quaternion& q) { t->SetRotation(q); }, endEuler, duration,
                                                mode),
                    transform);
}

Tween LocalRotateTo(Transform& transform, const Quaternion& end, float duration) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).To([t] { return t->LocalRotation(); },
                                            [t](const Quaternion& q) { t->SetLocalRotation(q); }, end, duration),
                    transform);
}

// Differs from the quaternion overload in handing the Euler angles on unconverted, as the mode
// needs them.
Tween LocalRotateTo(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Rotate([t] { return t->LocalRotation(); },
                                                [t](const Quaternion& q) { t->SetLocalRotation(q); }, endEuler,
                                                duration, mode),
                    transform);
}

// An offset in local space: a punch of 1 on x from a local x of 3 heads toward 4 and settles back
// at 3.
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Punch([t] { return t->LocalPosition(); },
                                               [t](const Vector3& v) { t->SetLocalPosition(v); }, punch, duration,
                                               vibrato, elasticity),
                    transform);
}

// The punch is added to the scale, not a scale to reach: 0.2 on a scale of 1 heads toward 1.2.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Punch([t] { return t->LocalScale(); },
                                               [t](const Vector3& v) { t->SetLocalScale(v); }, punch, duration,
                                               vibrato, elasticity),
                    transform);
}

Tween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).PunchRotation([t] { return t->LocalRotation(); },
                                                       [t](const Quaternion& q) { t->SetLocalRotation(q); }, punch,
                                                       duration, vibrato, elasticity),
                    transform);
}

// Each call draws a new random path. The directions are multiplied by strength per component, so a
// zero there keeps that axis still.
Tween ShakePosition(Transform& transform, const Vector3& strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Shake([t] { return t->LocalPosition(); },
                                               [t](const Vector3& v) { t->SetLocalPosition(v); }, strength, duration,
                                               vibrato, randomness, fadeOut),
                    transform);
}

Tween ShakeRotation(Transform& transform, const Vector3& strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).ShakeRotation([t] { return t->LocalRotation(); },
                                                       [t](const Quaternion& q) { t->SetLocalRotation(q); }, strength,
                                                       duration, vibrato, randomness, fadeOut),
                    transform);
}

// The axes of a jolt differ in size, so the shape stretches unevenly even when strength is equal
// on all three.
Tween ShakeScale(Transform& transform, const Vector3& strength, float duration, int vibrato, float randomness,
                 bool fadeOut) {
    Transform* t = &transform;
    return Targeted(ManagerOf(transform).Shake([t] { return t->LocalScale(); },
                                               [t](const Vector3& v) { t->SetLocalScale(v); }, strength, duration,
                                               vibrato, randomness, fadeOut),
                    transform);
}

// Sequences with a step on this transform are killed whole, so their steps on other objects stop
// too.
int KillTweensOf(Transform& transform, bool complete) { return ManagerOf(transform).KillTweensOf(transform, complete); }

}  // namespace platform
