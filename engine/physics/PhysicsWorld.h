#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class BodyProxy;
class Collider;
class ColliderProxy;
class Joint;
class JointProxy;
class Rigidbody;
class Scene;
struct RaycastHit;

// The physics of one scene: a world of the physics library stepped once per fixed step, with the
// bodies, colliders and joints of the scene's components in it. A step first takes in what code
// changed (new or moved colliders, teleported transforms), then simulates exactly one step of the
// given length, writes the bodies' poses to their transforms and finally calls the trigger and
// contact callbacks.
//
// Each scene has at most one; the physics components create it on first use and it goes away when
// the last of them is destroyed. Everything happens in a fixed order on one thread, so the same
// scene and input give the same poses bit for bit.
class PhysicsWorld final : public SceneSystem {
public:
    // The scene's world, created and registered with the scene when it has none.
    static PhysicsWorld& Of(Scene& scene);
    // The scene's world, or null.
    static PhysicsWorld* Find(const Scene& scene);

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return *m_Scene; }

    void FixedStep(float stepSeconds) override;

    // See Physics::Raycast.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                 bool hitTriggers);

    // Longest ray the world casts; longer ones are cut to it.
    static constexpr float kMaxRayLength = 100000.0f;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    struct Library;

    explicit PhysicsWorld(Scene& scene);

    // Members are the physics components between Awake and OnDestroy.
    void Retain();
    void Release();

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Mass or kind changed.
    void BodyChanged(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderMoved(Collider& collider);
    void ColliderShapeChanged(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint, bool reframe);

    // Brings the library up to date with the scene. A step also looks for colliders whose body
    // changed (after any reparenting); queries do so only when something was added or removed.
    void Prepare(bool step);
    void RefreshHomes();
    void Detach(Collider& collider);
    void RebuildBody(BodyProxy& body);
    void UnbuildJoints(const BodyProxy& body);
    void BuildJoints();
    void PushTransforms();
    // Takes every object out of the library's world and back, so that all pairs are sorted anew.
    void ReenterAll();

    Scene* m_Scene;
    std::unique_ptr<Library> m_Library;
    // In the order they came, which is the order the library sees them.
    std::vector<std::unique_ptr<BodyProxy>> m_Bodies;
    std::vector<std::unique_ptr<ColliderProxy>> m_Standalones;
    std::vector<Collider*> m_Colliders;
    std::vector<std::unique_ptr<JointProxy>> m_Joints;
    ContactTracker m_Contacts;
    int m_Members = 0;
    bool m_Stepping = false;
    bool m_HomesDirty = true;
    std::uint64_t m_SeenParentChanges = 0;
    // What Prepare last saw: the world's own changes (members added, removed or changed) and the
    // transforms' counts.
    struct PrepareStamp {
        std::uint64_t Changes = 0;
        std::uint64_t WorldChanges = 0;
        std::uint64_t ParentChanges = 0;
        bool operator==(const PrepareStamp&) const = default;
    };
    std::uint64_t m_Changes = 1;
    PrepareStamp m_Prepared;
    // The bodies to write back after a step, by depth and index; kept, so that a step allocates nothing.
    std::vector<std::pair<int, std::size_t>> m_Moved;
    int m_LayerMatrixVersion;
};

}  // namespace engine
