#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"

#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;

// The physics library's side of one `Rigidbody`: the simulated body and the shape built from the
// solid colliders attached to it ("parts"). Owned by the world; never touches its `Rigidbody`
// after the world lets it go.
class BodyProxy final : public PhysicsProxy {
public:
    BodyProxy(Rigidbody& owner, btDiscreteDynamicsWorld& world);
    ~BodyProxy() override;
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    Rigidbody& Owner() const { return *m_Owner; }
    btRigidBody& Body() const { return *m_Body; }
    bool InWorld() const { return m_InWorld; }

    void AddPart(Collider& collider);
    void RemovePart(Collider& collider);
    const std::vector<Collider*>& Parts() const { return m_Parts; }

    // Shape, mass or kind changed: rebuild before the next step or query.
    void MarkDirty() { m_Dirty = true; }
    bool IsDirty() const { return m_Dirty; }
    // Takes the body out of the world, rebuilds shape and mass, and puts it back at its transform.
    // Joints on this body must be taken apart first: the centre of mass may move.
    void Rebuild();
    // Follows parts that moved on their own objects; a part that changed scale marks the body dirty.
    void RefreshPartPoses();
    // Damping, axis locks, gravity switch, sleeping: what changes without a rebuild.
    void ApplySettings();

    // Transform to body, when code moved the transform since the last sync.
    void PullTransform();
    // Body to transform, after a step.
    void PushTransform();
    bool NeedsPush() const;
    // The pose of the object's pivot, and a teleport of it (velocity kept).
    Vector3 Position() const;
    Quaternion Rotation() const;
    void Teleport(const Vector3& position, const Quaternion& rotation);

    void SetMoveTarget(const Vector3& position) { m_MoveTarget = position; }
    void SetRotateTarget(const Quaternion& rotation) { m_RotateTarget = rotation; }
    void BeginStep(float step, const Vector3& gravity);
    void EndStep();

    // The centre of mass in the object's own (unscaled) frame.
    const Vector3& CenterOfMass() const { return m_CenterOfMass; }

    Rigidbody* AttachedBody() const override { return m_Owner; }
    Collider* ColliderAt(int part) const override;
    bool IsTrigger() const override { return false; }
    bool IsDynamic() const override;
    int Layer() const override;
    Vector3 VelocityAsStepBegan() const override { return m_VelocityAsStepBegan; }

private:
    struct PartPose {
        Vector3 Position{0.0f};  // relative to the body's pivot, in its frame
        Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 Scale{1.0f};
    };

    PartPose PoseOf(const Collider& part) const;
    void BuildShape();
    void ApplyMass();

    Rigidbody* m_Owner;
    btDiscreteDynamicsWorld* m_World;
    std::unique_ptr<btRigidBody> m_Body;
    std::unique_ptr<btCollisionShape> m_Shape;  // a part's own shape, a compound of them, or empty
    std::vector<std::unique_ptr<btCollisionShape>> m_PartShapes;
    std::vector<Collider*> m_Parts;
    std::vector<PartPose> m_PartPoses;  // as built
    bool m_Compound = false;
    Vector3 m_CenterOfMass{0.0f};
    bool m_InWorld = false;
    bool m_Dirty = true;

    // The transform's pose as last written or read, to notice moves made by code.
    Vector3 m_SyncedPosition{0.0f};
    Quaternion m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};

    std::optional<Vector3> m_MoveTarget;
    std::optional<Quaternion> m_RotateTarget;
    // A dynamic move in this step: its direction and speed, and the body's own speed along it.
    bool m_Moving = false;
    Vector3 m_MoveDirection{0.0f};
    float m_OwnSpeedAlongMove = 0.0f;
    float m_Friction = 0.0f;
    bool m_MovedKinematically = false;
    bool m_TurnedKinematically = false;
    bool m_ActiveAsStepBegan = false;
    Vector3 m_VelocityAsStepBegan{0.0f};
};

}  // namespace engine
