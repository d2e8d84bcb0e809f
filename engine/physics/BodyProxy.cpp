#include "engine/physics/BodyProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kFriction = 0.6f;
constexpr float kSleepingSpeed = 0.1f;  // linear and angular, below which a body may fall asleep

btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return btVector3(HasAll(constraints, x) ? 0.0f : 1.0f, HasAll(constraints, y) ? 0.0f : 1.0f,
                     HasAll(constraints, z) ? 0.0f : 1.0f);
}

// Every body turns like the box around its shape, as the library reckons capsules and compounds:
// a lone ball's own, smaller inertia lets it spin so freely that a joint on it stretches.
btVector3 BoxInertia(const btCollisionShape& shape, float mass) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float x = size.x() * size.x();
    const float y = size.y() * size.y();
    const float z = size.z() * size.z();
    return btVector3(y + z, x + z, x + y) * (mass / 12.0f);
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& owner, btDiscreteDynamicsWorld& world) : m_Owner(&owner), m_World(&world) {
    // Room for the usual one part now, as the body joins the world, rather than in the middle of
    // play when its collider is first switched on (a ragdoll's bone going limp).
    m_Parts.reserve(1);
    m_PartShapes.reserve(1);
    m_PartPoses.reserve(1);
    m_PartVersions.reserve(1);
    m_Shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(owner.Mass(), nullptr, m_Shape.get());
    m_Body = std::make_unique<btRigidBody>(info);
    m_Body->setUserPointer(static_cast<PhysicsProxy*>(this));
    const Transform& t = owner.transform();
    Teleport(t.Position(), t.Rotation());
}

BodyProxy::~BodyProxy() {
    if (m_InLibrary) m_World->removeRigidBody(m_Body.get());
}

void BodyProxy::AddPart(Collider& collider) {
    m_Parts.push_back(&collider);
    m_Dirty = true;
}

void BodyProxy::RemovePart(Collider& collider) {
    m_Parts.erase(std::remove(m_Parts.begin(), m_Parts.end(), &collider), m_Parts.end());
    m_Dirty = true;
}

Collider* BodyProxy::ColliderAt(int part) const {
    if (m_Parts.empty()) return nullptr;
    if (!m_Compound) return m_Parts.front();
    if (part < 0 || part >= static_cast<int>(m_Parts.size())) return nullptr;
    return m_Parts[static_cast<std::size_t>(part)];
}

bool BodyProxy::IsDynamic() const { return !m_Owner->IsKinematic(); }

int BodyProxy::Layer() const { return m_Owner->gameObject().Layer(); }

BodyProxy::PartPose BodyProxy::PoseOf(const Collider& part) const {
    const Transform& body = m_Owner->transform();
    const Transform& own = part.transform();
    const Quaternion inverse = glm::inverse(body.Rotation());
    PartPose pose;
    pose.Scale = glm::abs(own.LossyScale());
    if (&own == &body) {
        // A part on the body's own object never moves against it. Worked out through the world
        // pose it would carry round-off that changes as the body turns: a one-part body would be
        // built as a compound, and rebuilt at every step it turns.
        pose.Position = own.LossyScale() * part.Center();
        return pose;
    }
    pose.Position = inverse * (own.TransformPoint(part.Center()) - body.Position());
    pose.Rotation = glm::normalize(inverse * own.Rotation());
    return pose;
}

BodyProxy::PartVersions BodyProxy::VersionsOf(const Collider& part) const {
    return {m_Owner->transform().WorldVersion(), part.transform().WorldVersion()};
}

void BodyProxy::BuildShape() {
    m_Body->setCollisionShape(nullptr);
    m_Shape.reset();
    m_PartShapes.clear();
    m_PartPoses.clear();
    m_PartVersions.clear();
    m_Compound = false;
    m_CenterOfMass = Vector3(0.0f);

    float totalVolume = 0.0f;
    Vector3 weighted(0.0f);
    for (const Collider* part : m_Parts) {
        const PartPose pose = PoseOf(*part);
        m_PartPoses.push_back(pose);
        m_PartVersions.push_back(VersionsOf(*part));
        m_PartShapes.push_back(part->CreateShape(pose.Scale));
        const float volume = part->Volume(pose.Scale);
        totalVolume += volume;
        weighted += pose.Position * volume;
    }
    if (m_Parts.empty()) {
        m_Shape = std::make_unique<btEmptyShape>();
        return;
    }
    if (totalVolume > 0.0f) {
        m_CenterOfMass = weighted / totalVolume;
    } else {
        for (const PartPose& pose : m_PartPoses) m_CenterOfMass += pose.Position;
        m_CenterOfMass /= static_cast<float>(m_PartPoses.size());
    }

    const bool plain = m_Parts.size() == 1 && m_PartPoses.front().Rotation == Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    if (plain) {
        m_CenterOfMass = m_PartPoses.front().Position;
        m_Shape = std::move(m_PartShapes.front());
        m_PartShapes.clear();
        return;
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(m_Parts.size()));
    for (std::size_t i = 0; i < m_PartShapes.size(); ++i) {
        const PartPose& pose = m_PartPoses[i];
        compound->addChildShape(bullet::ToTransform(pose.Position - m_CenterOfMass, pose.Rotation),
                                m_PartShapes[i].get());
    }
    m_Shape = std::move(compound);
    m_Compound = true;
}

void BodyProxy::ApplyMass() {
    const int flags = m_Body->getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (m_Owner->IsKinematic()) {
        m_Body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        m_Body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        m_Body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = m_Owner->Mass();
        btVector3 inertia(mass, mass, mass);
        if (!m_Parts.empty()) inertia = BoxInertia(*m_Shape, mass);
        m_Body->setMassProps(mass, inertia);
        m_Body->setCollisionFlags(flags);
        m_Body->forceActivationState(ACTIVE_TAG);
        m_Body->setDeactivationTime(0.0f);
    }
    m_Body->updateInertiaTensor();

    // A body that moves more than its own thickness in one step is swept, so it cannot tunnel
    // through thin walls or sink deep into the ground (the library sweeps convex shapes only).
    float thickness = 0.0f;
    if (!m_Owner->IsKinematic() && !m_Parts.empty() && m_Shape->isConvex()) {
        btVector3 low;
        btVector3 high;
        m_Shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        thickness = std::min({half.x(), half.y(), half.z()});
    }
    m_Body->setCcdMotionThreshold(thickness);
    m_Body->setCcdSweptSphereRadius(thickness * 0.9f);
}

void BodyProxy::ApplySettings() {
    const RigidbodyConstraints constraints = m_Owner->Constraints();
    m_Body->setLinearFactor(AxisFactors(constraints, RigidbodyConstraints::FreezePositionX,
                                        RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    const btVector3 turning = AxisFactors(constraints, RigidbodyConstraints::FreezeRotationX,
                                          RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
    m_Body->setAngularFactor(turning);
    // A body that cannot turn never spins, so the solver's gyroscopic term for it is zero: it is
    // not worked out at all.
    const int gyroscopic = turning.isZero() ? 0 : BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    m_Body->setFlags((m_Body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) | gyroscopic);
    m_Body->setDamping(0.0f, 0.0f);  // drag is ours, applied before each step
    m_Body->setFriction(kFriction);
    m_Body->setRestitution(0.0f);
    m_Body->setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
    int flags = m_Body->getFlags();
    flags = m_Owner->UseGravity() ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    m_Body->setFlags(flags);
}

bool BodyProxy::StaysOut() const { return m_Owner->IsKinematic() && m_Parts.empty(); }

void BodyProxy::Rebuild() {
    if (m_InLibrary) {
        m_World->removeRigidBody(m_Body.get());
        m_InLibrary = false;
    }
    m_InWorld = false;
    BuildShape();
    m_Body->setCollisionShape(m_Shape.get());
    ApplyMass();
    ApplySettings();
    const Transform& t = m_Owner->transform();
    Teleport(t.Position(), t.Rotation());
    m_InWorld = true;
    m_Dirty = false;
    if (!StaysOut()) EnterLibrary();
}

void BodyProxy::EnterLibrary() {
    if (!m_InWorld || m_InLibrary) return;
    m_AtRest = false;
    PullTransform();
    m_World->addRigidBody(m_Body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    m_InLibrary = true;
}

void BodyProxy::RefreshPartPoses() {
    if (m_Dirty) return;
    bool reshaped = false;
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        const PartVersions versions = VersionsOf(*m_Parts[i]);
        PartVersions& seen = m_PartVersions[i];
        if (versions.Body == seen.Body && versions.Part == seen.Part) continue;
        const PartPose pose = PoseOf(*m_Parts[i]);
        const PartPose& built = m_PartPoses[i];
        if (pose.Position == built.Position && pose.Rotation == built.Rotation && pose.Scale == built.Scale) {
            seen = versions;
            continue;
        }
        if (!m_Compound || pose.Scale != built.Scale) {
            // A lone part sets the centre of mass, and a new scale needs a new shape.
            m_Dirty = true;
            return;
        }
        static_cast<btCompoundShape*>(m_Shape.get())
            ->updateChildTransform(static_cast<int>(i), bullet::ToTransform(pose.Position - m_CenterOfMass, pose.Rotation));
        m_PartPoses[i] = pose;
        seen = versions;
        reshaped = true;
    }
    // The library refreshes the boxes of awake bodies only; a sleeping one may have a moved part.
    if (reshaped && m_InLibrary) m_World->updateSingleAabb(m_Body.get());
}

Vector3 BodyProxy::Position() const {
    const btTransform& world = m_Body->getWorldTransform();
    return bullet::FromBullet(world.getOrigin()) - Rotation() * m_CenterOfMass;
}

Quaternion BodyProxy::Rotation() const { return bullet::FromBullet(m_Body->getWorldTransform().getRotation()); }

void BodyProxy::Teleport(const Vector3& position, const Quaternion& rotation) {
    const btTransform pose = bullet::ToTransform(position + rotation * m_CenterOfMass, rotation);
    m_Body->setWorldTransform(pose);
    m_Body->setInterpolationWorldTransform(pose);
    if (m_InLibrary) {
        m_Body->activate(true);
        m_World->updateSingleAabb(m_Body.get());
    }
    m_SyncedPosition = position;
    m_SyncedRotation = rotation;
    m_SyncedVersion = kUnsynced;  // the pose given need not be the transform's
}

void BodyProxy::PullTransform() {
    const Transform& t = m_Owner->transform();
    const std::uint64_t version = t.WorldVersion();
    if (version == m_SyncedVersion) return;
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (position != m_SyncedPosition || rotation != m_SyncedRotation) Teleport(position, rotation);
    m_SyncedVersion = version;
}

bool BodyProxy::NeedsPush() const {
    if (!m_InWorld) return false;
    if (m_Owner->IsKinematic()) return m_MovedKinematically;
    return m_ActiveAsStepBegan || m_Body->isActive();
}

void BodyProxy::PushTransform() {
    Transform& t = m_Owner->transform();
    t.SetPosition(Position());
    // A body that did not turn keeps the rotation code gave it, free of round-off.
    const bool turned = m_Owner->IsKinematic() ? m_TurnedKinematically : !m_Owner->FreezeRotation();
    if (turned) t.SetRotation(Rotation());
    m_SyncedPosition = t.Position();
    m_SyncedRotation = t.Rotation();
    m_SyncedVersion = t.WorldVersion();
}

void BodyProxy::BeginStep(float step, const Vector3& gravity) {
    m_Step = step;
    m_Moving = false;
    m_MovedKinematically = false;
    m_TurnedKinematically = false;
    const std::optional<Vector3> moveTarget = std::exchange(m_MoveTarget, std::nullopt);
    const std::optional<Quaternion> rotateTarget = std::exchange(m_RotateTarget, std::nullopt);
    if (!m_InWorld) return;
    if (!m_InLibrary && !moveTarget && !rotateTarget) {
        // Kinematic and going nowhere, without a look at the body or the library.
        m_VelocityAsStepBegan = Vector3(0.0f);
        return;
    }
    // The transform's pose, just taken in: targets are measured from where code sees the body.
    const Vector3 position = m_SyncedPosition;
    const Quaternion rotation = m_SyncedRotation;

    if (m_Owner->IsKinematic()) {
        m_VelocityAsStepBegan = Vector3(0.0f);
        if (!moveTarget && !rotateTarget) return;
        const Vector3 toPosition = moveTarget.value_or(position);
        const Quaternion toRotation = glm::normalize(rotateTarget.value_or(rotation));
        // The interpolation pose stays behind, so the library gives the body the velocity of the move.
        m_Body->setWorldTransform(bullet::ToTransform(toPosition + toRotation * m_CenterOfMass, toRotation));
        m_VelocityAsStepBegan = (toPosition - position) / step;
        m_MovedKinematically = true;
        m_TurnedKinematically = rotateTarget.has_value();
        return;
    }

    if (!m_Body->isActive() && !moveTarget && !rotateTarget) {
        // Asleep and still: nothing to damp and no gravity to take until something wakes it.
        m_ActiveAsStepBegan = false;
        m_VelocityAsStepBegan = bullet::FromBullet(m_Body->getLinearVelocity());
        return;
    }
    m_Body->setGravity(m_Owner->UseGravity() ? bullet::ToBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    btVector3 velocity = m_Body->getLinearVelocity();
    btVector3 spin = m_Body->getAngularVelocity();
    velocity *= std::clamp(1.0f - m_Owner->Drag() * step, 0.0f, 1.0f);
    spin *= std::clamp(1.0f - m_Owner->AngularDrag() * step, 0.0f, 1.0f);
    m_Body->setAngularVelocity(spin);

    if (rotateTarget) {
        const Quaternion turned = glm::normalize(*rotateTarget);
        Teleport(position, turned);
        m_Owner->transform().SetRotation(turned);
        m_SyncedRotation = m_Owner->transform().Rotation();
        m_Body->activate(true);
    }
    if (moveTarget) {
        const Vector3 delta = *moveTarget - position;
        const float length = glm::length(delta);
        if (length > 0.0f) {
            m_MoveDirection = delta / length;
            const btVector3 acceleration =
                (m_Body->getGravity() + m_Body->getTotalForce() * m_Body->getInvMass()) * m_Body->getLinearFactor();
            const Vector3 ownVelocity = bullet::FromBullet(velocity + acceleration * step);
            m_OwnSpeedAlongMove = glm::dot(ownVelocity, m_MoveDirection);
            velocity += bullet::ToBullet(delta / step) * m_Body->getLinearFactor();
            // The move carries the body along the ground as a teleport would, without friction.
            m_Friction = m_Body->getFriction();
            m_Body->setFriction(0.0f);
            m_Moving = true;
        }
        m_Body->activate(true);
    }
    m_Body->setLinearVelocity(velocity);
    m_ActiveAsStepBegan = m_Body->isActive();
    m_VelocityAsStepBegan = bullet::FromBullet(velocity);
}

void BodyProxy::FollowStepOutside() {
    if (m_MovedKinematically) {
        // The library's own sums, so the velocity is the one it would have given in its world.
        m_Body->saveKinematicState(m_Step);
        m_AtRest = false;
        return;
    }
    if (m_AtRest) return;
    // Where the library would find the body where it was: no speed, up to its round-off.
    m_Body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    m_Body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    m_AtRest = true;
}

void BodyProxy::EndStep() {
    if (m_InWorld && !m_InLibrary) {
        FollowStepOutside();
        return;
    }
    if (!m_Moving) return;
    m_Moving = false;
    m_Body->setFriction(m_Friction);
    // Take the move back out of the velocity, but only what survived the contacts: a body that a
    // wall stopped keeps no speed toward it, and one shoved the other way keeps its shove.
    btVector3 velocity = m_Body->getLinearVelocity();
    const float along = velocity.dot(bullet::ToBullet(m_MoveDirection));
    const float kept = std::min(m_OwnSpeedAlongMove, along);
    velocity += bullet::ToBullet(m_MoveDirection * (kept - along));
    m_Body->setLinearVelocity(velocity);
}

}  // namespace engine
