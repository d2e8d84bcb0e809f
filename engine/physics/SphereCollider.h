#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `Radius` around `Center`. A stretched object scales it by its largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    float ScaledRadius(const Vector3& scale) const;

    float m_Radius = 0.5f;
};

}  // namespace engine
