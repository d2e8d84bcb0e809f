#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

#include <memory>

class btCollisionShape;

namespace engine {

class BodyProxy;
class ColliderProxy;
class PhysicsWorld;
class Rigidbody;

// A shape that collides, stops rays and raises the contact and trigger callbacks. It moves with
// the nearest enabled `Rigidbody` on its object or an ancestor (`AttachedRigidbody`); without one
// it is static. A disabled collider, or one on an inactive object, takes no part in anything.
//
// Callbacks go, after the physics step, to every component of the collider's object and of its
// body's object when that is another one (disabled components too, so that one can wake itself).
// Solid contacts need a dynamic body on one side; triggers need a body of any kind.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger lets everything through and reports `OnTriggerEnter` / `OnTriggerExit` instead of
    // `OnCollisionEnter`.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);

    // Offset of the shape in the object's own space.
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);

    // The nearest enabled body on this object or above it; null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // The world-space box around the shape as the object stands now.
    Bounds GetBounds() const;

    // The shape at this scale (absolute values), centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Volume at this scale; weighs the shapes of one body for its centre of mass.
    virtual float Volume(const Vector3& scale) const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Subclasses call this when a dimension changes, so that the world rebuilds the shape.
    void ShapeChanged();
    // Reports a negative dimension and gives back the value to use.
    float NonNegative(const char* what, float value) const;

private:
    friend class PhysicsWorld;

    PhysicsWorld* m_World = nullptr;
    // Where the world keeps this collider: inside a body's shape, or as a standalone object.
    BodyProxy* m_HomeBody = nullptr;
    ColliderProxy* m_Standalone = nullptr;
    bool m_InWorld = false;
    bool m_IsTrigger = false;
    Vector3 m_Center{0.0f};
};

}  // namespace engine
