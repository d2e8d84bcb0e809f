/*
 * Turns a joint's anchor and axes into one frame per body and makes the library's constraint from
 * them. Build takes the frames only when none are kept or the partner differs; Unbuild drops the
 * constraint but leaves the frames for the next build.
 */
#include "engine/physics/JointProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"

namespace engine {

JointProxy::JointProxy(Joint& owner, btDiscreteDynamicsWorld& world) : m_Owner(&owner), m_World(&world) {}

JointProxy::~JointProxy() { Unbuild(); }

void JointProxy::TakeFrames(const BodyProxy& body, const BodyProxy* connected) {
    const Transform& t = m_Owner->transform();
    const Vector3 anchor = t.TransformPoint(m_Owner->Anchor());
    const Quaternion frame = t.Rotation() * m_Owner->LocalFrame();

    const Quaternion toBody = glm::inverse(body.Rotation());
    // The world offset is turned back by the body's rotation: for a body at (2, 0, 0) turned 90
    // degrees about y, an anchor at (3, 0, 0) is kept as (0, 0, 1).
    m_AnchorInBody = toBody * (anchor - body.Position());
    m_FrameInBody = glm::normalize(toBody * frame);
    if (connected) {
        const Quaternion toConnected = glm::inverse(connected->Rotation());
        m_AnchorInConnected = toConnected * (anchor - connected->Position());
        m_FrameInConnected = glm::normalize(toConnected * frame);
    } else {
        m_AnchorInConnected = anchor;
        m_FrameInConnected = glm::normalize(frame);
    }
    m_FramedWith = connected;
    m_Framed = true;
}

void JointProxy::Build(BodyProxy& body, BodyProxy* connected) {
    Unbuild();
    if (!m_Framed || m_FramedWith != connected) TakeFrames(body, connected);
    // The kept anchor is measured from the pivot, the library's from the centre of mass.
    // Subtracting at each build lets the centre change without shifting the anchor.
    const btTransform frame = bullet::ToTransform(m_AnchorInBody - body.CenterOfMass(), m_FrameInBody);
    btRigidBody* other = connected ? &connected->Body() : &btTypedConstraint::getFixedBody();
    const Vector3 connectedCenter = connected ? connected->CenterOfMass() : Vector3(0.0f);
    const btTransform connectedFrame =
        bullet::ToTransform(m_AnchorInConnected - connectedCenter, m_FrameInConnected);
    m_Constraint = m_Owner->CreateConstraint(body.Body(), frame, *other, connectedFrame);
    // Remembered, because a body's kind may have changed by the time Unbuild must know whether the
    // world holds the constraint.
    m_InLibrary = body.IsDynamic() || (connected && connected->IsDynamic());
    if (m_InLibrary) m_World->addConstraint(m_Constraint.get(), !m_Owner->EnableCollision());
    m_Body = &body;
    m_Connected = connected;
}

void JointProxy::Unbuild() {
    if (!m_Constraint) return;
    // The world keeps a plain pointer, so the constraint has to leave it before being destroyed.
    if (m_InLibrary) m_World->removeConstraint(m_Constraint.get());
    m_InLibrary = false;
    m_Constraint.reset();
    m_Body = nullptr;
    m_Connected = nullptr;
}

}  // namespace engine
