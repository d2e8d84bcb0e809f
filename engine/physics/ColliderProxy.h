#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsProxy.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace engine {

class BodyProxy;
class Collider;
class Rigidbody;

// The physics library's side of a collider that is not part of a body's shape: a static collider,
// or a trigger that rides along with a body (a trigger cannot share a shape with solid parts).
// Owned by the world; never touches its collider after the world lets it go.
class ColliderProxy final : public PhysicsProxy {
public:
    ColliderProxy(Collider& owner, BodyProxy* follows, btCollisionWorld& world);
    ~ColliderProxy() override;
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Collider& Owner() const { return *m_Owner; }
    BodyProxy* Follows() const { return m_Follows; }

    void MarkDirty() { m_Dirty = true; }
    bool IsDirty() const { return m_Dirty; }
    // Builds the shape and (re)enters the world at the collider's pose.
    void Rebuild();
    // Follows the collider's transform; a new scale rebuilds the shape.
    void PullTransform();

    Rigidbody* AttachedBody() const override;
    Collider* ColliderAt(int part) const override;
    int PartCount() const override { return 1; }
    bool IsTrigger() const override;
    bool IsDynamic() const override { return false; }
    int Layer() const override;
    Vector3 VelocityAsStepBegan() const override;

private:
    void Place(const Vector3& position, const Quaternion& rotation);

    Collider* m_Owner;
    BodyProxy* m_Follows;
    btCollisionWorld* m_World;
    std::unique_ptr<btCollisionObject> m_Object;
    std::unique_ptr<btCollisionShape> m_Shape;
    bool m_InWorld = false;
    bool m_Dirty = true;
    Vector3 m_Scale{1.0f};
    Vector3 m_SyncedPosition{0.0f};
    Quaternion m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's world version at the last sync: while it holds, nothing moved.
    std::uint64_t m_SyncedVersion = ~std::uint64_t{0};
};

}  // namespace engine
