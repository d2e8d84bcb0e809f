#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A joint that turns only about `Axis`, like a door or an elbow. With `UseLimits` the turn stays
// between `Min` and `Max` degrees from the rest pose.
class HingeJoint : public Joint {
public:
    bool UseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool useLimits);
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetLimits(float minDegrees, float maxDegrees);

    Quaternion LocalFrame() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& body, const btTransform& frame,
                                                        btRigidBody& connected,
                                                        const btTransform& connectedFrame) const override;

private:
    bool m_UseLimits = false;
    float m_Min = -90.0f;
    float m_Max = 90.0f;
};

}  // namespace engine
