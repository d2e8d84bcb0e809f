/*
 * Turns Bullet's contact manifolds into enter and exit callbacks. Collect merges the contact
 * points into one candidate per collider pair, compares these with the pairs in m_Touching and
 * queues the differences; Deliver then calls both sides of each queued event. Keeping the two
 * apart means that no handler runs while the manifolds are being walked. The touch lists must be
 * sorted by pair whenever Contains searches them.
 */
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

// Triggers need a body on one side; solid contacts need a dynamic one.
bool Reports(const PhysicsProxy& first, const PhysicsProxy& second, bool trigger) {
    // A kinematic body against a static wall thus reports a trigger but no solid contact.
    if (trigger) return first.AttachedBody() || second.AttachedBody();
    return first.IsDynamic() || second.IsDynamic();
}

// Calls every component of the collider's object, and of its body's object when that is another
// (the objects that hear about a collider's contacts).
template <typename Call>
void Notify(Collider& receiver, Call call) {
    if (!receiver.gameObject().ActiveInHierarchy()) return;
    GameObject* listeners[2] = {&receiver.gameObject(), nullptr};
    // A body on the collider's own object is left out, or its components would be called twice.
    if (Rigidbody* body = receiver.AttachedRigidbody(); body && &body->gameObject() != listeners[0]) {
        listeners[1] = &body->gameObject();
    }
    for (GameObject* object : listeners) {
        if (!object) continue;
        // Handlers may add components, never remove them: those there at first, by index.
        const std::size_t count = object->Components().size();
        for (std::size_t i = 0; i < count; ++i) {
            // Fetched again on each turn, because a handler that adds a component can move the
            // list's storage.
            Component* component = object->Components()[i].get();
            if (!component->IsDestroyed()) call(*component);
        }
    }
}

}  // namespace

bool ContactTracker::Contains(const TouchList& list, const Key& pair) {
    const auto it = std::lower_bound(list.begin(), list.end(), pair,
                                     [](const Touch& touch, const Key& key) { return touch.Pair < key; });
    return it != list.end() && it->Pair == pair;
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    m_Found.clear();
    m_FoundIndex.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsProxy* first = PhysicsProxy::Of(manifold->getBody0());
        const PhysicsProxy* second = PhysicsProxy::Of(manifold->getBody1());
        if (!first || !second) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // For a compound shape the index tells which child was hit; a proxy with a single
            // collider ignores it.
            Collider* a = first->ColliderAt(point.m_index0);
            Collider* b = second->ColliderAt(point.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->IsTrigger() || b->IsTrigger();
            if (!Reports(*first, *second, trigger)) continue;

            // Ordering the ids gives one key whichever object Bullet lists first: 7 and 3 or 3 and
            // 7 both give (3, 7). std::minmax returns references to the temporary ids, so they
            // must be copied into a Key in this same statement.
            const Key key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
            auto slot = std::lower_bound(m_FoundIndex.begin(), m_FoundIndex.end(), key,
                                         [](const auto& entry, const Key& k) { return entry.first < k; });
            if (slot == m_FoundIndex.end() || slot->first != key) {
                // The index stays sorted by key and stores positions rather than pointers, because
                // m_Found may reallocate as it grows. Several manifolds can feed the same
                // candidate.
                slot = m_FoundIndex.insert(slot, {key, m_Found.size()});
                Candidate& fresh = m_Found.emplace_back();
                fresh.Pair = key;
                fresh.A = a;
                fresh.B = b;
                fresh.Trigger = trigger;
                // Starting one unit further out lets the first point pass the strict depth test: a
                // distance of -0.02 starts at 0.98.
                fresh.Deepest = point.getDistance() + 1.0f;  // replaced just below
                // The step has already changed the current velocities, so those from its beginning
                // tell how the two sides met.
                fresh.VelocityOfA = first->VelocityAsStepBegan();
                fresh.VelocityOfB = second->VelocityAsStepBegan();
            }
            Candidate& candidate = m_Found[slot->second];
            // Noted before the depth test, so that an impulse at a shallower point counts as well.
            if (point.getAppliedImpulse() > 0.0f) candidate.Pressed = true;
            // Overlap is negative, so smaller is deeper; at equal depth the earlier point stays.
            if (point.getDistance() >= candidate.Deepest) continue;
            candidate.Deepest = point.getDistance();
            // A later manifold can list the same pair the other way round, and its normal must
            // then be flipped to keep pointing toward A.
            const bool sameWay = candidate.A == a;
            const Vector3 normalTowardFirst = bullet::FromBullet(point.m_normalWorldOnB);  // B's surface, toward A
            candidate.NormalTowardA = sameWay ? normalTowardFirst : -normalTowardFirst;
            candidate.Point = (bullet::FromBullet(point.getPositionWorldOnA()) +
                               bullet::FromBullet(point.getPositionWorldOnB())) *
                              0.5f;
        }
    }

    m_NextTouching.clear();
    for (const Candidate& candidate : m_Found) {
        const bool was = Contains(m_Touching, candidate.Pair);
        // Manifolds also hold points that are still some way apart. A new pair therefore counts
        // only once it is within kTouchDistance or has exchanged an impulse, while a pair already
        // touching stays as long as any point remains. This keeps a contact hovering around the
        // threshold from entering again and again.
        if (!was && candidate.Deepest > kTouchDistance && !candidate.Pressed) continue;
        m_NextTouching.push_back(Touch{candidate.Pair, candidate.A, candidate.B, candidate.Trigger});
        if (was) continue;
        m_Events.push_back(Event{candidate.Trigger ? Kind::TriggerEnter : Kind::CollisionEnter, candidate.A,
                                 candidate.B, candidate.Point, candidate.NormalTowardA, candidate.VelocityOfA,
                                 candidate.VelocityOfB});
    }
    // Candidates come in the order they were found, which the events keep; the touches must be
    // sorted before the exit search below.
    std::sort(m_NextTouching.begin(), m_NextTouching.end(),
              [](const Touch& x, const Touch& y) { return x.Pair < y.Pair; });
    for (const Touch& touch : m_Touching) {
        // Only triggers report an exit. A solid pair that has parted just drops out of the list,
        // so its next touch is an enter again.
        if (!touch.Trigger || Contains(m_NextTouching, touch.Pair)) continue;
        m_Events.push_back(Event{Kind::TriggerExit, touch.A, touch.B, {}, {}, {}, {}});
    }
    m_Touching.swap(m_NextTouching);
}

void ContactTracker::Forget(const Collider& collider) {
    const int id = collider.GetInstanceID();
    // Erasing keeps the rest in order, so the list stays searchable. No exit is queued, and a pair
    // that is still touching at the next Collect is treated as new.
    std::erase_if(m_Touching, [id](const Touch& touch) { return touch.Pair.first == id || touch.Pair.second == id; });
}

void ContactTracker::Deliver() {
    // Events queued while handlers run land in m_Events and wait for the next delivery, instead of
    // growing the list being walked. The swap relies on m_Delivering being empty, as the clear at
    // the end leaves it.
    m_Delivering.swap(m_Events);
    for (const Event& event : m_Delivering) {
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        // A collider may be gone by now, perhaps through an earlier handler; the event is then
        // dropped for both sides.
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
                // The other side gets the mirror image: with A moving at 5 and B at -1 along one
                // axis, A receives 6 and B receives -6, each with the normal pointing toward
                // itself.
                SendCollision(*b, *a, event.Point, -event.NormalTowardA, event.VelocityOfB - event.VelocityOfA);
                break;
        }
    }
    m_Delivering.clear();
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
    // Looked up at delivery, so it names the body as it stands now, which an earlier handler may
    // have changed.
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.thisCollider = &receiver;
    collision.point = point;
    collision.normal = normal;
    collision.relativeVelocity = relativeVelocity;
    Notify(receiver, [&](Component& component) { component.OnCollisionEnter(collision); });
}

}  // namespace engine
