#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"

#include <cstdint>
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
    // Built and taking part in the world (joints may be built on it).
    bool InWorld() const { return m_InWorld; }
    // Also in the library's world. A kinematic body without solid parts stays out of it: nothing
    // can touch it or hit it, and a joint to another body that is not dynamic holds nothing. So a
    // ragdoll's animated bones cost the broadphase and the step nothing until they go limp.
    bool InLibrary() const { return m_InLibrary; }
    // Brings in a body that stayed out: a joint ties it to a dynamic body, which then hangs on it.
    void EnterLibrary();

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
    // Whether the world must pull before a step: a body out of the library is read only when it
    // is about to move or be joined, so it is pulled then.
    bool NeedsPull() const { return m_InLibrary || m_MoveTarget || m_RotateTarget; }
    // Body to transform, after a step.
    void PushTransform();
    bool NeedsPush() const;
    // The pose of the object's pivot, and a teleport of it (velocity kept).
    Vector3 Position() const;
    Quaternion Rotation() const;
    void Teleport(const Vector3& position, const Quaternion& rotation);

    // Code set the body's velocity.
    void VelocitySet() { m_AtRest = false; }
    void SetMoveTarget(const Vector3& position) { m_MoveTarget = position; }
    void SetRotateTarget(const Quaternion& rotation) { m_RotateTarget = rotation; }
    void BeginStep(float step, const Vector3& gravity);
    void EndStep();

    // The centre of mass in the object's own (unscaled) frame.
    const Vector3& CenterOfMass() const { return m_CenterOfMass; }

    Rigidbody* AttachedBody() const override { return m_Owner; }
    Collider* ColliderAt(int part) const override;
    int PartCount() const override { return static_cast<int>(m_Parts.size()); }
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

    // World versions of the body's and a part's transforms when its pose was last found as built.
    struct PartVersions {
        std::uint64_t Body = kUnsynced;
        std::uint64_t Part = kUnsynced;
    };
    static constexpr std::uint64_t kUnsynced = ~std::uint64_t{0};

    bool StaysOut() const;
    // What the library's step does to a kinematic body's velocity, for one kept out of it.
    void FollowStepOutside();
    PartPose PoseOf(const Collider& part) const;
    PartVersions VersionsOf(const Collider& part) const;
    void BuildShape();
    void ApplyMass();

    Rigidbody* m_Owner;
    btDiscreteDynamicsWorld* m_World;
    std::unique_ptr<btRigidBody> m_Body;
    std::unique_ptr<btCollisionShape> m_Shape;  // a part's own shape, a compound of them, or empty
    std::vector<std::unique_ptr<btCollisionShape>> m_PartShapes;
    std::vector<Collider*> m_Parts;
    std::vector<PartPose> m_PartPoses;  // as built
    std::vector<PartVersions> m_PartVersions;
    bool m_Compound = false;
    Vector3 m_CenterOfMass{0.0f};
    bool m_InWorld = false;
    bool m_InLibrary = false;
    bool m_Dirty = true;

    // The transform's pose as last written or read, to notice moves made by code; the version is
    // the transform's while it still stood there, or kUnsynced.
    Vector3 m_SyncedPosition{0.0f};
    Quaternion m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t m_SyncedVersion = kUnsynced;

    std::optional<Vector3> m_MoveTarget;
    std::optional<Quaternion> m_RotateTarget;
    // A dynamic move in this step: its direction and speed, and the body's own speed along it.
    bool m_Moving = false;
    Vector3 m_MoveDirection{0.0f};
    float m_OwnSpeedAlongMove = 0.0f;
    float m_Friction = 0.0f;
    float m_Step = 0.0f;
    bool m_AtRest = false;  // out of the library with no velocity, as last set
    bool m_MovedKinematically = false;
    bool m_TurnedKinematically = false;
    bool m_ActiveAsStepBegan = false;
    Vector3 m_VelocityAsStepBegan{0.0f};
};

}  // namespace engine
