/*
 * Holds a body's settings in the component and passes them to its Bullet body while a proxy
 * exists. Mass and kind go through PhysicsWorld::BodyChanged, gravity and constraints through the
 * proxy's ApplySettings, and velocities and pushes straight to the Bullet body. Without a proxy
 * the settings are still stored, but velocities, forces and move requests are dropped. Awake has
 * to run before OnEnable and OnDisable, which use m_World unchecked.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("[Physics] The mass of '{}' must be above 0, got {}; keeping {}", gameObject().Name(), mass, m_Mass);
        return;
    }
    if (mass == m_Mass) return;
    m_Mass = mass;
    if (m_Proxy) m_World->BodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == m_IsKinematic) return;
    m_IsKinematic = isKinematic;
    if (!m_Proxy) return;
    // The body starts its new kind at rest, in both directions. Setting the kind it already has
    // returns earlier and leaves the speed alone.
    m_Proxy->Body().setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    m_Proxy->Body().setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    m_World->BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    if (m_Proxy) m_Proxy->ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    // Written as a negation so that NaN is refused as well; 0 is allowed.
    if (!(drag >= 0.0f)) {
        Log::Error("[Physics] The drag of '{}' must not be negative, got {}; keeping {}", gameObject().Name(), drag,
                   m_Drag);
        return;
    }
    m_Drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f)) {
        Log::Error("[Physics] The angular drag of '{}' must not be negative, got {}; keeping {}", gameObject().Name(),
                   angularDrag, m_AngularDrag);
        return;
    }
    m_AngularDrag = angularDrag;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_Constraints = constraints;
    if (!m_Proxy) return;
    // Has to come before the lines below, which read the body's linear and angular factors.
    m_Proxy->ApplySettings();
    // A newly locked axis also loses the speed it had.
    btRigidBody& body = m_Proxy->Body();
    // The factor works per axis: a velocity of (3, 0, 2) with a factor of (1, 1, 0) becomes (3, 0,
    // 0).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Going through SetConstraints makes a spinning body lose its spin at once, not just resist
    // new torque.
    SetConstraints(freeze ? (m_Constraints | RigidbodyConstraints::FreezeRotation)
                          : (m_Constraints & ~RigidbodyConstraints::FreezeRotation));
}

Vector3 Rigidbody::Position() const { return transform().Position(); }

Quaternion Rigidbody::Rotation() const { return transform().Rotation(); }

void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
    // Moves the body now, after the transform has its new value, instead of leaving the change for
    // the next step to find.
    if (m_Proxy) m_Proxy->PullTransform();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
    if (m_Proxy) m_Proxy->PullTransform();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) {
        Log::Error("[Physics] MovePosition of '{}' needs a finite position", gameObject().Name());
        return;
    }
    // The transform is not touched here, so Position still gives the old place until a step has
    // moved the body.
    if (m_Proxy) m_Proxy->SetMoveTarget(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // The squared length is 0 for an all-zero quaternion and NaN if any component is NaN; both
    // fail the comparison, and neither could be normalized.
    if (!(glm::dot(rotation, rotation) > 0.0f) || !std::isfinite(rotation.w)) {
        Log::Error("[Physics] MoveRotation of '{}' needs a finite, non-zero rotation", gameObject().Name());
        return;
    }
    if (m_Proxy) m_Proxy->SetRotateTarget(glm::normalize(rotation));
}

Vector3 Rigidbody::Velocity() const {
    return m_Proxy ? bullet::FromBullet(m_Proxy->Body().getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Non-finite input is ignored without a log entry, unlike in MovePosition.
    if (!m_Proxy || !Finite(velocity)) return;
    btRigidBody& body = m_Proxy->Body();
    // Bullet stores a velocity as given, so the factor is applied here to keep locked axes still.
    body.setLinearVelocity(bullet::ToBullet(velocity) * body.getLinearFactor());
    // A sleeping body is not simulated, so it would keep its new velocity without moving.
    body.activate(true);
    m_Proxy->VelocitySet();
}

Vector3 Rigidbody::AngularVelocity() const {
    return m_Proxy ? bullet::FromBullet(m_Proxy->Body().getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!m_Proxy || !Finite(angularVelocity)) return;
    btRigidBody& body = m_Proxy->Body();
    body.setAngularVelocity(bullet::ToBullet(angularVelocity) * body.getAngularFactor());
    body.activate(true);
    m_Proxy->VelocitySet();
}

// Force and Acceleration add to the force that Bullet applies over the step, while Impulse and
// VelocityChange alter the velocity at once. Bullet applies the linear factor in its own force and
// impulse calls; only the direct velocity write needs it here.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!m_Proxy || m_IsKinematic || !Finite(force)) return;
    btRigidBody& body = m_Proxy->Body();
    const btVector3 value = bullet::ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(value); break;
        // Multiplying by the mass cancels Bullet's division by it: 10 on a body of mass 2 is a
        // force of 20 and still accelerates it by 10.
        case ForceMode::Acceleration: body.applyCentralForce(value * m_Mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(value); break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!m_Proxy || m_IsKinematic || !Finite(torque)) return;
    btRigidBody& body = m_Proxy->Body();
    const btVector3 value = bullet::ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(value); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(value); break;
        case ForceMode::Acceleration:
            // Resistance to turning depends on the axis, so no single factor like the mass would
            // do. The speed gained in one step is added directly: 10 with a step of 0.02 adds 0.2
            // radians per second.
            body.setAngularVelocity(body.getAngularVelocity() +
                                    value * Time::FixedDeltaTime() * body.getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

bool Rigidbody::IsSleeping() const {
    // Only the sleeping state itself counts; a body that Bullet merely marks as ready to sleep is
    // still awake.
    return m_Proxy && m_Proxy->InWorld() && m_Proxy->Body().getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!m_Proxy || !m_Proxy->InLibrary() || m_IsKinematic) return;
    btRigidBody& body = m_Proxy->Body();
    // Cleared first so that the body does not resume its old motion when something wakes it.
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_Proxy) m_Proxy->Body().activate(true);
}

void Rigidbody::Awake() {
    m_World = &PhysicsWorld::Of(scene());
    // Counts this component as a member of the world until OnDestroy gives the place back.
    m_World->Retain();
}

void Rigidbody::OnEnable() { m_World->AddBody(*this); }

void Rigidbody::OnDisable() { m_World->RemoveBody(*this); }

void Rigidbody::OnDestroy() {
    // Release can destroy the world when this was its last member, so the field is cleared first
    // and the call goes through a local copy.
    PhysicsWorld* world = m_World;
    m_World = nullptr;
    world->Release();
}

}  // namespace engine
