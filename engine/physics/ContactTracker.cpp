#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

struct Candidate {
    Collider* A = nullptr;
    Collider* B = nullptr;
    bool Trigger = false;
    float Deepest = 0.0f;
    bool Pressed = false;  // the solver pushed the two apart, though a gap may be left
    Vector3 Point{0.0f};
    Vector3 NormalTowardA{0.0f};
    Vector3 VelocityOfA{0.0f};
    Vector3 VelocityOfB{0.0f};
};

// Triggers need a body on one side; solid contacts need a dynamic one.
bool Reports(const PhysicsProxy& first, const PhysicsProxy& second, bool trigger) {
    if (trigger) return first.AttachedBody() || second.AttachedBody();
    return first.IsDynamic() || second.IsDynamic();
}

// The objects that hear about a collider's contacts: its own, and its body's when that is another.
std::vector<GameObject*> Listeners(Collider& collider) {
    std::vector<GameObject*> objects{&collider.gameObject()};
    if (Rigidbody* body = collider.AttachedRigidbody(); body && &body->gameObject() != objects.front()) {
        objects.push_back(&body->gameObject());
    }
    return objects;
}

template <typename Call>
void Notify(Collider& receiver, Call call) {
    if (!receiver.gameObject().ActiveInHierarchy()) return;
    for (GameObject* object : Listeners(receiver)) {
        // Handlers may add components; walk a copy.
        std::vector<Component*> components;
        for (const auto& component : object->Components()) components.push_back(component.get());
        for (Component* component : components) {
            if (!component->IsDestroyed()) call(*component);
        }
    }
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    std::map<Key, Candidate> found;
    std::vector<Key> order;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsProxy* first = PhysicsProxy::Of(manifold->getBody0());
        const PhysicsProxy* second = PhysicsProxy::Of(manifold->getBody1());
        if (!first || !second) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* a = first->ColliderAt(point.m_index0);
            Collider* b = second->ColliderAt(point.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->IsTrigger() || b->IsTrigger();
            if (!Reports(*first, *second, trigger)) continue;

            const Key key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
            auto [it, fresh] = found.try_emplace(key);
            Candidate& candidate = it->second;
            if (fresh) {
                order.push_back(key);
                candidate.A = a;
                candidate.B = b;
                candidate.Trigger = trigger;
                candidate.Deepest = point.getDistance() + 1.0f;  // replaced just below
                candidate.VelocityOfA = first->VelocityAsStepBegan();
                candidate.VelocityOfB = second->VelocityAsStepBegan();
            }
            if (point.getAppliedImpulse() > 0.0f) candidate.Pressed = true;
            if (point.getDistance() >= candidate.Deepest) continue;
            candidate.Deepest = point.getDistance();
            const bool sameWay = candidate.A == a;
            const Vector3 normalTowardFirst = bullet::FromBullet(point.m_normalWorldOnB);  // B's surface, toward A
            candidate.NormalTowardA = sameWay ? normalTowardFirst : -normalTowardFirst;
            candidate.Point = (bullet::FromBullet(point.getPositionWorldOnA()) +
                               bullet::FromBullet(point.getPositionWorldOnB())) *
                              0.5f;
        }
    }

    std::map<Key, Touch> touching;
    for (const Key& key : order) {
        const Candidate& candidate = found.at(key);
        const bool was = m_Touching.contains(key);
        if (!was && candidate.Deepest > kTouchDistance && !candidate.Pressed) continue;
        touching.emplace(key, Touch{candidate.A, candidate.B, candidate.Trigger});
        if (was) continue;
        m_Events.push_back(Event{candidate.Trigger ? Kind::TriggerEnter : Kind::CollisionEnter, candidate.A,
                                 candidate.B, candidate.Point, candidate.NormalTowardA, candidate.VelocityOfA,
                                 candidate.VelocityOfB});
    }
    for (const auto& [key, touch] : m_Touching) {
        if (!touch.Trigger || touching.contains(key)) continue;
        m_Events.push_back(Event{Kind::TriggerExit, touch.A, touch.B, {}, {}, {}, {}});
    }
    m_Touching = std::move(touching);
}

void ContactTracker::Forget(const Collider& collider) {
    const int id = collider.GetInstanceID();
    std::erase_if(m_Touching, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    events.swap(m_Events);
    for (const Event& event : events) {
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        if (!a || !b) continue;
        switch (event.What) {
            case Kind::TriggerEnter:
            case Kind::TriggerExit: {
                const bool enter = event.What == Kind::TriggerEnter;
                SendTrigger(*a, *b, enter);
                SendTrigger(*b, *a, enter);
                break;
            }
            case Kind::CollisionEnter:
                SendCollision(*a, *b, event.Point, event.NormalTowardA, event.VelocityOfA - event.VelocityOfB);
                SendCollision(*b, *a, event.Point, -event.NormalTowardA, event.VelocityOfB - event.VelocityOfA);
                break;
        }
    }
}

void ContactTracker::SendTrigger(Collider& receiver, Collider& other, bool enter) {
    Notify(receiver, [&](Component& component) {
        if (enter) {
            component.OnTriggerEnter(other);
        } else {
            component.OnTriggerExit(other);
        }
    });
}

void ContactTracker::SendCollision(Collider& receiver, Collider& other, const Vector3& point, const Vector3& normal,
                                   const Vector3& relativeVelocity) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.thisCollider = &receiver;
    collision.point = point;
    collision.normal = normal;
    collision.relativeVelocity = relativeVelocity;
    Notify(receiver, [&](Component& component) { component.OnCollisionEnter(collision); });
}

}  // namespace engine
