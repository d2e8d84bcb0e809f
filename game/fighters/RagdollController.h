#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class RagdollPresentation;

// Switches a fighter between animated and ragdolled.
//
// What the game follows of a knocked-out or dead fighter is one cheap body, the core: a ball at
// the hips that is kinematic and collider-less (outside the physics) while the fighter stands,
// and goes limp at the switch: simulated, colliding, hanging under the level so the fighter's
// root no longer drags it. It takes the fling, lands, touches "Out" and says where the fighter
// gets up. The bones only show it: with a window, `m_Presentation` lets them flop around the
// core; headless they stay as they were. Nothing the bones do reaches the core, so a level plays
// the same drawn or not.
//
// A core that has come to rest is put to sleep at once, and so is one still not quiet long after
// it went limp: asleep it lies as it fell and wakes when something hits it. One at rest well below
// its level's floor lies off the arena, where nothing is left for it to meet, and one fallen far
// below would fall for ever: both leave the physics altogether (kinematic, collider off) and stay
// as they are until the ragdoll is switched again.
class RagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Rigidbody> m_Core;
    engine::Ref<engine::Collider> m_CoreCollider;
    // The bones whose poses come back when the fighter gets up.
    std::vector<engine::Ref<engine::GameObject>> m_Bones;
    engine::Ref<RagdollPresentation> m_Presentation;
    bool IsRagdolled = false;
    // Where the ragdoll root and the core belong when not ragdolled.
    engine::Ref<engine::GameObject> m_Parent;

    // The core's position.
    engine::Vector3 CenterPosition() const;

    void Ragdoll(bool i_Ragdoll);
    // Ragdolls first if needed; the core receives the full force.
    void ApplyForce(const engine::Vector3& i_Force, engine::ForceMode i_ForceMode);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    struct BonePose {
        engine::Ref<engine::GameObject> Bone;
        engine::Vector3 LocalPosition;
        engine::Quaternion LocalRotation;
    };

    void RememberBonePoses();
    void RestoreBonePoses();
    bool CoreStill() const;
    void Retire();

    std::vector<BonePose> m_BonePoses;  // as they stood when the ragdoll last went limp
    engine::Vector3 m_CoreLocalPosition{0.0f};  // the core's place under m_Parent
    bool m_CorePlaced = false;
    float m_LimpTime = 0.0f;   // seconds since it went limp
    float m_StillTime = 0.0f;  // seconds the core has been nearly still
    bool m_Restless = false;   // put to sleep once for not coming to rest
    bool m_Retired = false;    // out of the physics
};
