/*
 * Builds a Bullet cone-twist constraint from two axes and three limits, which stay in degrees
 * until the constraint is made. Bad input is logged and the joint carries on: a near-zero swing
 * axis is refused, while a limit out of range is clamped. A new axis is announced through
 * FrameChanged and a new limit through LimitsChanged.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Log.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    // The squared length is tested, so an axis shorter than about 1e-6 is refused: it has no
    // usable direction for LocalFrame to build on.
    if (glm::dot(axis, axis) < 1e-12f) {
        Log::Error("[Physics] A joint's swing axis must not be zero; the joint keeps ({}, {}, {})", m_SwingAxis.x,
                   m_SwingAxis.y, m_SwingAxis.z);
        return;
    }
    if (m_SwingAxis == axis) return;
    m_SwingAxis = axis;
    FrameChanged();
}

float CharacterJoint::CheckedLimit(const char* what, float degrees) const {
    if (degrees >= 0.0f && degrees <= 180.0f) return degrees;
    // For example, 200 becomes 180 and -10 becomes 0.
    const float clamped = std::clamp(degrees, 0.0f, 180.0f);
    Log::Error("[Physics] A character joint's {} must lie in 0..180 degrees, got {}; using {}", what, degrees, clamped);
    return clamped;
}

void CharacterJoint::SetTwistLimit(float degrees) {
    m_TwistLimit = CheckedLimit("twist limit", degrees);
    LimitsChanged();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    m_Swing1Limit = CheckedLimit("swing 1 limit", degrees);
    LimitsChanged();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    m_Swing2Limit = CheckedLimit("swing 2 limit", degrees);
    LimitsChanged();
}

Quaternion CharacterJoint::LocalFrame() const { return FrameFromAxes(Axis(), m_SwingAxis); }

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& body, const btTransform& frame,
                                                                    btRigidBody& connected,
                                                                    const btTransform& connectedFrame) const {
    // The constraint holds references to both bodies, so it must be destroyed before either of
    // them.
    auto joint = std::make_unique<btConeTwistConstraint>(body, connected, frame, connectedFrame);
    // The library bounds swing 1 about the frame's z axis (our swing axis) and swing 2 about y.
    joint->setLimit(m_Swing1Limit * kDeg2Rad, m_Swing2Limit * kDeg2Rad, m_TwistLimit * kDeg2Rad);
    return joint;
}

}  // namespace engine
