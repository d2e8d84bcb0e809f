#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball-and-socket joint with a cone of swing and a twist range, for ragdoll limbs. `Axis` is the
// twist axis; `Swing1Limit` bounds the turn about `SwingAxis`, `Swing2Limit` the turn about the
// axis square to both. Limits are in degrees, each either side of the rest pose.
class CharacterJoint : public Joint {
public:
    const Vector3& SwingAxis() const { return m_SwingAxis; }
    void SetSwingAxis(const Vector3& axis);
    float TwistLimit() const { return m_TwistLimit; }
    void SetTwistLimit(float degrees);
    float Swing1Limit() const { return m_Swing1Limit; }
    void SetSwing1Limit(float degrees);
    float Swing2Limit() const { return m_Swing2Limit; }
    void SetSwing2Limit(float degrees);

    Quaternion LocalFrame() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& body, const btTransform& frame,
                                                        btRigidBody& connected,
                                                        const btTransform& connectedFrame) const override;

private:
    float CheckedLimit(const char* what, float degrees) const;

    Vector3 m_SwingAxis{0.0f, 1.0f, 0.0f};
    float m_TwistLimit = 45.0f;
    float m_Swing1Limit = 45.0f;
    float m_Swing2Limit = 45.0f;
};

}  // namespace engine
