#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <utility>
#include <vector>

class btDispatcher;

namespace engine {

// Turns the library's contact manifolds into our callbacks: a pair of colliders that begins to
// touch raises one enter callback on each side, however long it stays in touch; a trigger pair
// that parts raises one exit. Pairs are named by instance ids, so the order never depends on
// where things sit in memory.
class ContactTracker {
public:
    // Reads the touching pairs after a step and queues what began and what ended.
    void Collect(btDispatcher& dispatcher);
    // Calls the queued callbacks, in the order found.
    void Deliver();
    // The collider left the world: its pairs end without callbacks.
    void Forget(const Collider& collider);

    // A pair starts touching when closer than this, or when the solver pushed it apart (it stops
    // a fast body just short of the surface); it stays in touch while the library keeps a contact.
    static constexpr float kTouchDistance = 0.005f;

private:
    using Key = std::pair<int, int>;  // instance ids, smaller first

    struct Touch {
        Key Pair;
        Ref<Collider> A;
        Ref<Collider> B;
        bool Trigger = false;
    };
    // Sorted by pair; a flat list, so that a step in a running level allocates nothing.
    using TouchList = std::vector<Touch>;

    // A pair found touching in this step's manifolds.
    struct Candidate {
        Key Pair;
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

    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

    struct Event {
        Kind What;
        Ref<Collider> A;
        Ref<Collider> B;
        Vector3 Point{0.0f};
        Vector3 NormalTowardA{0.0f};
        Vector3 VelocityOfA{0.0f};
        Vector3 VelocityOfB{0.0f};
    };

    static void SendTrigger(Collider& receiver, Collider& other, bool enter);
    static void SendCollision(Collider& receiver, Collider& other, const Vector3& point, const Vector3& normal,
                              const Vector3& relativeVelocity);

    static bool Contains(const TouchList& list, const Key& pair);

    TouchList m_Touching;
    std::vector<Event> m_Events;
    // Scratch of every step, kept for its room.
    std::vector<Candidate> m_Found;  // in the order first met
    std::vector<std::pair<Key, std::size_t>> m_FoundIndex;  // sorted by pair
    TouchList m_NextTouching;
    std::vector<Event> m_Delivering;
};

}  // namespace engine
