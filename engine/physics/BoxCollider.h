#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `Size` in the object's own space, centred on `Center`.
class BoxCollider : public Collider {
public:
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Vector3 m_Size{1.0f};
};

}  // namespace engine
