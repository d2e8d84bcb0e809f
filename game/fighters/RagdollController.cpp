#include "game/fighters/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

namespace {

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
        if (!m_Parent) {
            if (engine::Transform* parent = transform().Parent()) m_Parent = &parent->gameObject();
        }
        transform().SetParent(CurrentLevelNode(), true);
        return;
    }
    transform().SetParent(m_Parent ? &m_Parent->transform() : nullptr, false);
    transform().SetLocalPosition(engine::Vector3(0.0f));
    transform().SetLocalRotation(engine::math::Identity());
    if (wasRagdolled) RestoreBonePoses();
}

void RagdollController::ApplyForce(const engine::Vector3& i_Force, engine::ForceMode i_ForceMode) {
    if (!IsRagdolled) Ragdoll(true);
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
