/*
 * Holds the settings common to joints and passes changes on to the physics world, which drops the
 * built constraint and, when the anchor, axis or partner changed, the kept frames too. Awake must
 * run first: it finds the world and takes a hold on it that OnDestroy gives back.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    if (m_ConnectedBody.Get() == body) return;
    m_ConnectedBody.Reset(body);
    Changed(true);
}

void Joint::SetAnchor(const Vector3& anchor) {
    if (m_Anchor == anchor) return;
    m_Anchor = anchor;
    Changed(true);
}

void Joint::SetAxis(const Vector3& axis) {
    if (glm::dot(axis, axis) < 1e-12f) {
        Log::Error("[Physics] A joint axis must not be zero; the joint keeps ({}, {}, {})", m_Axis.x, m_Axis.y,
                   m_Axis.z);
        return;
    }
    if (m_Axis == axis) return;
    m_Axis = axis;
    Changed(true);
}

void Joint::SetEnableCollision(bool enable) {
    if (m_EnableCollision == enable) return;
    m_EnableCollision = enable;
    Changed(false);
}

Quaternion Joint::LocalFrame() const { return FrameFromAxes(m_Axis, Vector3(0.0f, 0.0f, 1.0f)); }

Quaternion Joint::FrameFromAxes(const Vector3& first, const Vector3& second) {
    const Vector3 x = glm::normalize(first);
    // Removes the share of second that lies along x: (1, 1, 0) against x = (1, 0, 0) leaves (0, 1,
    // 0).
    Vector3 z = second - x * glm::dot(second, x);
    if (glm::dot(z, z) < 1e-8f) {
        // `second` lies along `first`: any perpendicular will do.
        const Vector3 helper = std::abs(x.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
        z = glm::cross(x, helper);
    }
    z = glm::normalize(z);
    // z cross x, in this order, gives a right-handed frame; a mirrored one could not be turned
    // into a quaternion.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void Joint::Awake() {
    m_World = &PhysicsWorld::Of(scene());
    m_World->Retain();
}

void Joint::OnEnable() { m_World->AddJoint(*this); }

void Joint::OnDisable() { m_World->RemoveJoint(*this); }

void Joint::OnDestroy() {
    // Release may destroy the world, so the member is cleared before the call.
    PhysicsWorld* world = m_World;
    m_World = nullptr;
    world->Release();
}

void Joint::LimitsChanged() { Changed(false); }

void Joint::FrameChanged() { Changed(true); }

void Joint::Changed(bool reframe) {
    // Without a proxy the joint is not in the world, and m_World may still be null; the stored
    // values are read when it is built later.
    if (m_Proxy) m_World->JointChanged(*this, reframe);
}

}  // namespace engine
