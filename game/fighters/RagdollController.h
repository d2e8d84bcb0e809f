#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// Switches a fighter's bones between animated (kinematic bodies, colliders off, under the
// fighter) and ragdolled (simulated, colliding, hanging under the level so the fighter's root no
// longer drags them).
class RagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    std::vector<engine::Ref<engine::Rigidbody>> m_Bodies;
    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    bool IsRagdolled = false;
    // Where the ragdoll root belongs when not ragdolled.
    engine::Ref<engine::GameObject> m_Parent;

    // The first bone body's position.
    engine::Vector3 CenterPosition() const;

    void Ragdoll(bool i_Ragdoll);
    // Ragdolls first if needed; every bone receives the full force.
    void ApplyForce(const engine::Vector3& i_Force, engine::ForceMode i_ForceMode);

protected:
    void OnEnable() override;

private:
    struct BonePose {
        engine::Ref<engine::Rigidbody> Body;
        engine::Vector3 LocalPosition;
        engine::Quaternion LocalRotation;
    };

    void RememberBonePoses();
    void RestoreBonePoses();

    std::vector<BonePose> m_BonePoses;  // as they stood when the ragdoll last went limp
};
