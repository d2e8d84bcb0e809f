#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule of `Radius` whose full length, caps included, is `Height`, lying along `Direction`
// of the object's own axes around `Center`. A height below twice the radius gives a ball.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    Axis Direction() const { return m_Direction; }
    void SetDirection(Axis direction);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    // Radius and length of the straight part at this scale.
    void Scaled(const Vector3& scale, float& radius, float& straight) const;

    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    Axis m_Direction = Axis::Y;
};

}  // namespace engine
