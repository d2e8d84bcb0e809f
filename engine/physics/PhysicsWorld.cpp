#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactConfiguration.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/LayerCollisionFilter.h"
#include "engine/physics/NearestRayHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

btDefaultCollisionConstructionInfo SmallPools() {
    // The default pools are sized for thousands of contacts; an arena has a few dozen bodies.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct PhysicsWorld::Library {
    LayerCollisionFilter Filter;
    ContactConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};

    Library() {
        World.getPairCache()->setOverlapFilterCallback(&Filter);
        World.setGravity(bullet::ToBullet(Physics::Gravity()));
        // Only what is awake can have moved; whatever code moves updates its own box at once.
        World.setForceUpdateAllAabbs(false);
    }
};

// The scene keeps what it found, so a fan of rays does not search its systems each time.
PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.FindOwnedSystem<PhysicsWorld>(); }

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (PhysicsWorld* world = Find(scene)) return *world;
    return static_cast<PhysicsWorld&>(scene.AdoptSystem(std::unique_ptr<PhysicsWorld>(new PhysicsWorld(scene))));
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : m_Scene(&scene), m_Library(std::make_unique<Library>()), m_LayerMatrixVersion(Physics::LayerMatrixVersion()) {}

PhysicsWorld::~PhysicsWorld() {
    // Constraints before bodies, bodies before the library.
    m_Joints.clear();
    m_Standalones.clear();
    m_Bodies.clear();
}

void PhysicsWorld::Retain() { ++m_Members; }

void PhysicsWorld::Release() {
    if (--m_Members > 0 || m_Stepping) return;
    m_Scene->DropSystem(this);  // destroys this world
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    ++m_Changes;
    auto proxy = std::make_unique<BodyProxy>(body, m_Library->World);
    body.m_Proxy = proxy.get();
    m_Bodies.push_back(std::move(proxy));
    m_HomesDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    ++m_Changes;
    BodyProxy* proxy = body.m_Proxy;
    if (!proxy) return;
    UnbuildJoints(*proxy);
    for (Collider* collider : m_Colliders) {
        const bool rides = collider->m_Standalone && collider->m_Standalone->Follows() == proxy;
        if (collider->m_HomeBody == proxy || rides) Detach(*collider);
    }
    std::erase_if(m_Bodies, [proxy](const std::unique_ptr<BodyProxy>& b) { return b.get() == proxy; });
    body.m_Proxy = nullptr;
    m_HomesDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    ++m_Changes;
    // At once, not at the next step: a body switched to dynamic is often pushed right away. No
    // code of ours runs inside the library's step, so this never lands in the middle of one.
    if (body.m_Proxy) RebuildBody(*body.m_Proxy);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    ++m_Changes;
    const int layer = collider.gameObject().Layer();
    if (layer < 0 || layer >= Physics::kLayerCount) {
        Log::Error("[Physics] '{}' is on layer {}, but layers run from 0 to 31: rays will not find it",
                   collider.gameObject().Name(), layer);
    }
    m_Colliders.push_back(&collider);
    collider.m_InWorld = true;
    m_HomesDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ++m_Changes;
    Detach(collider);
    std::erase(m_Colliders, &collider);
    collider.m_InWorld = false;
    m_Contacts.Forget(collider);
}

void PhysicsWorld::ColliderMoved(Collider& collider) {
    ++m_Changes;
    Detach(collider);
    m_HomesDirty = true;
}

void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
    ++m_Changes;
    if (collider.m_HomeBody) collider.m_HomeBody->MarkDirty();
    if (collider.m_Standalone) collider.m_Standalone->MarkDirty();
}

void PhysicsWorld::AddJoint(Joint& joint) {
    ++m_Changes;
    auto proxy = std::make_unique<JointProxy>(joint, m_Library->World);
    joint.m_Proxy = proxy.get();
    m_Joints.push_back(std::move(proxy));
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    ++m_Changes;
    JointProxy* proxy = joint.m_Proxy;
    std::erase_if(m_Joints, [proxy](const std::unique_ptr<JointProxy>& j) { return j.get() == proxy; });
    joint.m_Proxy = nullptr;
}

void PhysicsWorld::JointChanged(Joint& joint, bool reframe) {
    ++m_Changes;
    if (!joint.m_Proxy) return;
    joint.m_Proxy->Unbuild();
    if (reframe) joint.m_Proxy->Reframe();
}

void PhysicsWorld::Detach(Collider& collider) {
    if (collider.m_HomeBody) {
        collider.m_HomeBody->RemovePart(collider);
        collider.m_HomeBody = nullptr;
    }
    if (ColliderProxy* standalone = std::exchange(collider.m_Standalone, nullptr)) {
        std::erase_if(m_Standalones,
                      [standalone](const std::unique_ptr<ColliderProxy>& c) { return c.get() == standalone; });
    }
}

void PhysicsWorld::RefreshHomes() {
    m_HomesDirty = false;
    m_SeenParentChanges = Transform::ParentChanges();
    for (Collider* collider : m_Colliders) {
        Rigidbody* attached = collider->AttachedRigidbody();
        BodyProxy* body = attached ? attached->m_Proxy : nullptr;
        const bool part = body && !collider->IsTrigger();
        if (part ? collider->m_HomeBody == body
                 : collider->m_Standalone && collider->m_Standalone->Follows() == body) {
            continue;
        }
        Detach(*collider);
        if (part) {
            body->AddPart(*collider);
            collider->m_HomeBody = body;
        } else {
            auto standalone = std::make_unique<ColliderProxy>(*collider, body, m_Library->World);
            collider->m_Standalone = standalone.get();
            m_Standalones.push_back(std::move(standalone));
        }
    }
}

void PhysicsWorld::UnbuildJoints(const BodyProxy& body) {
    for (const auto& joint : m_Joints) {
        if (joint->Uses(body)) joint->Unbuild();
    }
}

void PhysicsWorld::RebuildBody(BodyProxy& body) {
    UnbuildJoints(body);
    body.Rebuild();
}

void PhysicsWorld::BuildJoints() {
    for (const auto& proxy : m_Joints) {
        if (proxy->IsBuilt()) continue;
        Joint& joint = proxy->Owner();
        Rigidbody* body = joint.gameObject().GetComponent<Rigidbody>();
        if (!body) {
            if (proxy->FirstReport()) {
                Log::Error("[Physics] The joint on '{}' needs a Rigidbody on the same object",
                           joint.gameObject().Name());
            }
            continue;
        }
        if (!body->m_Proxy || !body->m_Proxy->InWorld()) continue;
        Rigidbody* connected = joint.ConnectedBody();
        if (connected == body) {
            if (proxy->FirstReport()) {
                Log::Error("[Physics] The joint on '{}' is connected to its own body", joint.gameObject().Name());
            }
            continue;
        }
        BodyProxy* other = nullptr;
        if (connected) {
            if (!connected->m_Proxy || !connected->m_Proxy->InWorld()) continue;  // waits for it
            other = connected->m_Proxy;
        }
        BodyProxy& own = *body->m_Proxy;
        if (own.IsDynamic() || (other && other->IsDynamic())) {
            own.EnterLibrary();
            if (other) other->EnterLibrary();
        }
        // The frames come from the library's poses, which a body kept out of it lets go stale.
        own.PullTransform();
        if (other) other->PullTransform();
        proxy->Build(own, other);
    }
}

void PhysicsWorld::Prepare(bool step) {
    const PrepareStamp now{m_Changes, Transform::WorldChanges(), Transform::ParentChanges()};
    // A query after another with nothing changed in between (a bot's fan of rays) has nothing to do.
    if (!step && now == m_Prepared) return;
    if (step && m_LayerMatrixVersion != Physics::LayerMatrixVersion()) {
        m_LayerMatrixVersion = Physics::LayerMatrixVersion();
        ReenterAll();
    }
    if (m_HomesDirty || (step && m_SeenParentChanges != Transform::ParentChanges())) RefreshHomes();
    for (const auto& body : m_Bodies) body->RefreshPartPoses();
    for (const auto& body : m_Bodies) {
        if (body->IsDirty()) RebuildBody(*body);
    }
    for (const auto& standalone : m_Standalones) {
        if (standalone->IsDirty()) {
            standalone->Rebuild();
        } else {
            standalone->PullTransform();
        }
    }
    for (const auto& body : m_Bodies) {
        if (body->NeedsPull()) body->PullTransform();
    }
    BuildJoints();
    // Every transform read above is up to date now, so the next move of any of them is counted.
    m_Prepared = {m_Changes, Transform::WorldChanges(), Transform::ParentChanges()};
}

void PhysicsWorld::ReenterAll() {
    for (const auto& body : m_Bodies) body->MarkDirty();
    for (const auto& standalone : m_Standalones) standalone->MarkDirty();
}

void PhysicsWorld::PushTransforms() {
    // Parents first: a child's world pose is only right once its parent's is.
    // Ties keep the bodies' order; a plain sort on (depth, index) does that without the buffer a
    // stable sort would allocate.
    m_Moved.clear();
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) {
        if (m_Bodies[i]->NeedsPush()) m_Moved.emplace_back(Depth(m_Bodies[i]->Owner().transform()), i);
    }
    std::sort(m_Moved.begin(), m_Moved.end());
    for (const auto& [depth, index] : m_Moved) m_Bodies[index]->PushTransform();
}

void PhysicsWorld::FixedStep(float stepSeconds) {
    if (!(stepSeconds > 0.0f)) return;
    m_Stepping = true;
    Prepare(true);
    const Vector3 gravity = Physics::Gravity();
    m_Library->World.setGravity(bullet::ToBullet(gravity));
    // Chains of jointed bodies stay tight under a hard fling with twice the library's iterations;
    // contacts alone settle with its own count, at half the cost.
    m_Library->World.getSolverInfo().m_numIterations = m_Joints.empty() ? 10 : 20;
    for (const auto& body : m_Bodies) body->BeginStep(stepSeconds, gravity);
    // No sub-steps and no interpolation: exactly one step of this length.
    m_Library->World.stepSimulation(stepSeconds, 0, stepSeconds);
    for (const auto& body : m_Bodies) body->EndStep();
    PushTransforms();
    for (const auto& standalone : m_Standalones) standalone->PullTransform();
    m_Contacts.Collect(m_Library->Dispatcher);
    m_Contacts.Deliver();
    m_Stepping = false;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit& hit, bool hitTriggers) {
    hit = RaycastHit{};
    if (!Finite(origin) || !Finite(direction) || !(maxDistance > 0.0f) || layerMask == 0) return false;
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return false;
    Prepare(false);

    const Vector3 unit = direction / length;
    const float reach = std::min(maxDistance, kMaxRayLength);
    NearestRayHit nearest(layerMask, hitTriggers);
    RayQuery query(bullet::ToBullet(origin), bullet::ToBullet(origin + unit * reach), nearest);
    query.Cast(m_Library->Broadphase);
    if (!nearest.HitCollider()) return false;
    hit.collider = nearest.HitCollider();
    hit.distance = nearest.Fraction() * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = nearest.Normal();
    return true;
}

}  // namespace engine
