#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class JointProxy;
class PhysicsWorld;
class Rigidbody;

// Ties the `Rigidbody` on this object to `ConnectedBody` (or to the world when it has none) at
// `Anchor`, a point in this object's own space. The joint holds the two bodies as they stand when
// it first comes into the world; the limits are measured from there. Jointed bodies do not collide
// with each other unless `EnableCollision`.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& Anchor() const { return m_Anchor; }
    void SetAnchor(const Vector3& anchor);
    // The main axis (twist for a character joint, hinge for a hinge), in this object's own space.
    const Vector3& Axis() const { return m_Axis; }
    void SetAxis(const Vector3& axis);
    bool EnableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool enable);

    // The joint's frame in this object's own space, built from the axes.
    virtual Quaternion LocalFrame() const;
    // The library's constraint between two bodies, given each one's frame in its centre-of-mass space.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& body, const btTransform& frame,
                                                                btRigidBody& connected,
                                                                const btTransform& connectedFrame) const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Subclasses call these when a limit, or an axis of their own, changes.
    void LimitsChanged();
    void FrameChanged();
    // Turns a frame whose x axis is `first` and whose z axis is as near `second` as it can be.
    static Quaternion FrameFromAxes(const Vector3& first, const Vector3& second);

private:
    friend class PhysicsWorld;

    void Changed(bool reframe);

    PhysicsWorld* m_World = nullptr;
    JointProxy* m_Proxy = nullptr;
    Ref<Rigidbody> m_ConnectedBody;
    Vector3 m_Anchor{0.0f};
    Vector3 m_Axis{1.0f, 0.0f, 0.0f};
    bool m_EnableCollision = false;
};

}  // namespace engine
