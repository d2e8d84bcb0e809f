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
//
// A limp body that has come to rest is put to sleep at once, instead of trembling on for seconds
// before the physics would let it sleep, and so is one still not quiet long after it went limp:
// asleep it lies as it fell and wakes when something hits it. One at rest well below its level's
// floor lies off the arena, where nothing is left for it to meet, and one fallen far below would
// fall for ever: both leave the physics altogether (bones kinematic, colliders off) and stay as
// they are until the ragdoll is switched again.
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
    void FixedUpdate() override;

private:
    struct BonePose {
        engine::Ref<engine::Rigidbody> Body;
        engine::Vector3 LocalPosition;
        engine::Quaternion LocalRotation;
    };

    void RememberBonePoses();
    void RestoreBonePoses();
    bool BonesStill() const;
    void PutBonesToSleep();
    void Retire();

    std::vector<BonePose> m_BonePoses;  // as they stood when the ragdoll last went limp
    float m_LimpTime = 0.0f;            // seconds since it went limp
    float m_StillTime = 0.0f;           // seconds every bone has been nearly still
    bool m_Restless = false;            // put to sleep once for not coming to rest
    bool m_Retired = false;             // out of the physics
};
