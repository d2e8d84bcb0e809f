#include "game/fighters/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

namespace {

// A lying body trembles a little in its light hands and feet; a flying or sliding one is faster.
constexpr float k_StillSpeed = 0.5f;  // units per second
constexpr float k_StillSpin = 2.5f;   // radians per second
constexpr float k_StillTime = 0.5f;   // seconds of stillness before the bones sleep
// Depths below the level's floor, which lies at the level's own height (at the world's without a
// level). The "Out" zone lies some 8 units under it: a body at rest this far down lies off the
// arena, and one fallen the other depth is past everything.
constexpr float k_OffArenaDepth = 4.0f;
constexpr float k_LostDepth = 30.0f;
constexpr float k_RestlessTime = 10.0f;  // seconds limp after which the bones sleep wherever they are

engine::Transform* CurrentLevelNode() {
    // Never creates the manager: a fighter alone in a test world has no level.
    if (GameManager::IsInstanceNull()) return nullptr;
    Level* level = GameManager::Instance()->CurrentLevel.Get();
    return level ? &level->transform() : nullptr;
}

}  // namespace

void RagdollController::OnEnable() {
    if (!m_Parent) {
        if (engine::Transform* parent = transform().Parent()) m_Parent = &parent->gameObject();
    }
    Ragdoll(false);
}

engine::Vector3 RagdollController::CenterPosition() const {
    for (const engine::Ref<engine::Rigidbody>& body : m_Bodies) {
        if (body) return body->Position();
        break;
    }
    return transform().Position();
}

void RagdollController::Ragdoll(bool i_Ragdoll) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(!i_Ragdoll);
    if (i_Ragdoll && !IsRagdolled) RememberBonePoses();
    for (const engine::Ref<engine::Rigidbody>& body : m_Bodies) {
        if (body) body->SetIsKinematic(!i_Ragdoll);
    }
    for (const engine::Ref<engine::Collider>& collider : m_Colliders) {
        if (collider) collider->SetEnabled(i_Ragdoll);
    }
    const bool wasRagdolled = IsRagdolled;
    IsRagdolled = i_Ragdoll;

    if (i_Ragdoll) {
        if (!wasRagdolled) {
            m_LimpTime = 0.0f;
            m_StillTime = 0.0f;
            m_Restless = false;
        }
        m_Retired = false;
        if (!m_Parent) {
            if (engine::Transform* parent = transform().Parent()) m_Parent = &parent->gameObject();
        }
        transform().SetParent(CurrentLevelNode(), true);
        return;
    }
    m_Retired = false;
    transform().SetParent(m_Parent ? &m_Parent->transform() : nullptr, false);
    transform().SetLocalPosition(engine::Vector3(0.0f));
    transform().SetLocalRotation(engine::math::Identity());
    if (wasRagdolled) RestoreBonePoses();
}

void RagdollController::ApplyForce(const engine::Vector3& i_Force, engine::ForceMode i_ForceMode) {
    if (!IsRagdolled || m_Retired) Ragdoll(true);
    for (const engine::Ref<engine::Rigidbody>& body : m_Bodies) {
        if (!body) continue;
        switch (i_ForceMode) {
            // A body made dynamic in this frame takes its mass only at the next physics step, so an
            // instant push is given as the velocity it makes, which the step keeps.
            case engine::ForceMode::Impulse:
                body->SetVelocity(body->Velocity() + i_Force / body->Mass());
                break;
            case engine::ForceMode::VelocityChange:
                body->SetVelocity(body->Velocity() + i_Force);
                break;
            default:
                body->AddForce(i_Force, i_ForceMode);
                break;
        }
    }
}

void RagdollController::RememberBonePoses() {
    m_BonePoses.clear();
    for (const engine::Ref<engine::Rigidbody>& body : m_Bodies) {
        if (!body) continue;
        const engine::Transform& bone = body->transform();
        m_BonePoses.push_back({body, bone.LocalPosition(), bone.LocalRotation()});
    }
}

void RagdollController::RestoreBonePoses() {
    // The animator drives rotations only; the bones' places come back from before the fall.
    for (const BonePose& pose : m_BonePoses) {
        if (!pose.Body) continue;
        engine::Transform& bone = pose.Body->transform();
        if (&bone == &transform()) continue;  // the root's own place is set by the switch
        bone.SetLocalPosition(pose.LocalPosition);
        bone.SetLocalRotation(pose.LocalRotation);
    }
}

void RagdollController::FixedUpdate() {
    if (!IsRagdolled || m_Retired) return;
    const float step = engine::Time::FixedDeltaTime();
    m_LimpTime += step;
    m_StillTime = BonesStill() ? m_StillTime + step : 0.0f;
    const bool still = m_StillTime >= k_StillTime;
    const engine::Transform* level = transform().Parent();  // limp, it hangs under the level
    const float depth = (level ? level->Position().y : 0.0f) - CenterPosition().y;
    if (depth > k_LostDepth || (still && depth > k_OffArenaDepth)) {
        Retire();
        return;
    }
    const bool restless = !m_Restless && m_LimpTime >= k_RestlessTime;
    if (restless) m_Restless = true;
    if (still || restless) PutBonesToSleep();
}

bool RagdollController::BonesStill() const {
    for (const engine::Ref<engine::Rigidbody>& ref : m_Bodies) {
        const engine::Rigidbody* body = ref.Get();
        if (!body || body->IsSleeping()) continue;
        const engine::Vector3 velocity = body->Velocity();
        const engine::Vector3 spin = body->AngularVelocity();
        if (glm::dot(velocity, velocity) >= k_StillSpeed * k_StillSpeed) return false;
        if (glm::dot(spin, spin) >= k_StillSpin * k_StillSpin) return false;
    }
    return true;
}

void RagdollController::PutBonesToSleep() {
    for (const engine::Ref<engine::Rigidbody>& ref : m_Bodies) {
        engine::Rigidbody* body = ref.Get();
        if (body && !body->IsSleeping()) body->Sleep();
    }
}

void RagdollController::Retire() {
    for (const engine::Ref<engine::Rigidbody>& body : m_Bodies) {
        if (body) body->SetIsKinematic(true);
    }
    for (const engine::Ref<engine::Collider>& collider : m_Colliders) {
        if (collider) collider->SetEnabled(false);
    }
    m_Retired = true;
}
