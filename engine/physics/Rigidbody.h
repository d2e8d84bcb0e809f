#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Axes a body may not move along or turn about, in world axes. Flags; combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) == flags; }

// How `Rigidbody::AddForce` reads its vector: forces and accelerations act over the next physics
// step; impulses and velocity changes act at once.
enum class ForceMode {
    Force,           // newtons, divided by mass, over the step
    Acceleration,    // units per second squared, over the step, whatever the mass
    Impulse,         // newton-seconds, divided by mass, now
    VelocityChange,  // units per second, now, whatever the mass
};

class BodyProxy;
class PhysicsWorld;

// Puts its object under the physics world's control. The colliders on the object and on the
// children that have no body of their own make up its shape. A dynamic body moves under gravity,
// forces and contacts and writes its pose to the transform after every physics step; a kinematic
// one goes only where it is told and pushes dynamic bodies aside.
//
// Writing the transform from code teleports the body at the next step (velocity kept).
// A body's centre of mass is the volume-weighted centre of its colliders. A body that leaves the
// world (its object deactivated) comes back at rest.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);

    bool IsKinematic() const { return m_IsKinematic; }
    // Switching to dynamic starts the body at rest.
    void SetIsKinematic(bool isKinematic);

    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);

    // Velocity lost per second, as a fraction (linear and angular).
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float angularDrag);

    RigidbodyConstraints Constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool FreezeRotation() const { return HasAll(m_Constraints, RigidbodyConstraints::FreezeRotation); }
    // Sets or clears all three rotation axes; keeps the position axes.
    void SetFreezeRotation(bool freeze);

    // The pose of the object (its pivot, not its centre of mass).
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports at once: the transform and the body, velocity kept.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    // Moves the body to `position` during the next physics step. A kinematic body gets there
    // whatever is in the way, pushing dynamic bodies; a dynamic one is stopped by what it meets,
    // and its own velocity (gravity, pushes) still adds to the move.
    void MovePosition(const Vector3& position);
    // Turns the body to `rotation` during the next physics step.
    void MoveRotation(const Quaternion& rotation);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // At the centre of mass; ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // About the centre of mass, in world axes; ignored by kinematic bodies.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A dynamic body that has been nearly still for a while falls asleep: it stays where it is and
    // costs the step nothing until something touches it, code moves or pushes it, or WakeUp.
    bool IsSleeping() const;
    // Stops the body and puts it to sleep now; nothing for a kinematic body or one out of the world.
    void Sleep();
    void WakeUp();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class BodyProxy;

    PhysicsWorld* m_World = nullptr;
    BodyProxy* m_Proxy = nullptr;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
};

}  // namespace engine
