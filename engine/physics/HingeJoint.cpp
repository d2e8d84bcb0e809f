/*
 * Feeds a hinge's limits and axis to the library. The setters store a change and call
 * LimitsChanged, which drops a built constraint, so that the next build reads the new values
 * through CreateConstraint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Log.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

void HingeJoint::SetUseLimits(bool useLimits) {
    if (m_UseLimits == useLimits) return;
    m_UseLimits = useLimits;
    LimitsChanged();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    // Negating the comparison also turns away NaN in either bound, since a comparison with NaN is
    // false.
    if (!(minDegrees <= maxDegrees) || minDegrees < -180.0f || maxDegrees > 180.0f) {
        Log::Error("[Physics] Hinge limits must satisfy -180 <= min <= max <= 180, got {} and {}; keeping {} and {}",
                   minDegrees, maxDegrees, m_Min, m_Max);
        return;
    }
    m_Min = minDegrees;
    m_Max = maxDegrees;
    LimitsChanged();
}

// The library's hinge turns about its frame's z axis.
Quaternion HingeJoint::LocalFrame() const {
    // A quarter turn about y carries (0, 0, 1) to (1, 0, 0). Being the right-hand factor it acts
    // first, so the library's hinge axis ends up along Axis.
    const Quaternion twistToHinge = math::AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f));  // takes z onto x
    return FrameFromAxes(Axis(), Vector3(0.0f, 0.0f, 1.0f)) * twistToHinge;
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& body, const btTransform& frame,
                                                                btRigidBody& connected,
                                                                const btTransform& connectedFrame) const {
    auto joint = std::make_unique<btHingeConstraint>(body, connected, frame, connectedFrame);
    if (m_UseLimits) joint->setLimit(m_Min * kDeg2Rad, m_Max * kDeg2Rad);
    return joint;
}

}  // namespace engine
