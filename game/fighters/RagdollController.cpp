#include "game/fighters/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

namespace {

// A lying core barely moves; a flying or sliding one is faster.
constexpr float k_StillSpeed = 0.5f;  // units per second
constexpr float k_StillTime = 0.3f;   // seconds of stillness before the core sleeps
// Depths below the level's floor, which lies at the level's own height (at the world's without a
// level). The "Out" zone lies some 8 units under it: a body at rest this far down lies off the
// arena, and one fallen the other depth is past everything.
constexpr float k_OffArenaDepth = 4.0f;
constexpr float k_LostDepth = 30.0f;
constexpr float k_RestlessTime = 10.0f;  // seconds limp after which the core sleeps wherever it is

engine::Transform* CurrentLevelNode() {
    // A fighter alone in a test world has no level.
    Level* level = Level::Current();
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
    if (const engine::Rigidbody* core = m_Core.Get()) return core->Position();
    return transform().Position();
}

void RagdollController::Ragdoll(bool i_Ragdoll) {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(!i_Ragdoll);
    const bool wasRagdolled = IsRagdolled;
    IsRagdolled = i_Ragdoll;
    m_Retired = false;
    if (!m_Parent) {
        if (engine::Transform* parent = transform().Parent()) m_Parent = &parent->gameObject();
    }
    engine::Transform* home = m_Parent ? &m_Parent->transform() : nullptr;
    engine::Rigidbody* core = m_Core.Get();
    engine::Collider* coreCollider = m_CoreCollider.Get();
    if (core && !m_CorePlaced) {
        m_CoreLocalPosition = core->transform().LocalPosition();
        m_CorePlaced = true;
    }

    if (i_Ragdoll) {
        if (!wasRagdolled) {
            RememberBonePoses();
            m_LimpTime = 0.0f;
            m_StillTime = 0.0f;
            m_Restless = false;
        }
        engine::Transform* level = CurrentLevelNode();
        transform().SetParent(level, true);
        if (core) {
            core->transform().SetParent(level, true);
            core->SetIsKinematic(false);
        }
        if (coreCollider) coreCollider->SetEnabled(true);
        return;
    }
    if (coreCollider) coreCollider->SetEnabled(false);
    if (core) {
        core->SetIsKinematic(true);
        core->transform().SetParent(home, false);
        core->transform().SetLocalPosition(m_CoreLocalPosition);
        core->transform().SetLocalRotation(engine::math::Identity());
    }
    transform().SetParent(home, false);
    transform().SetLocalPosition(engine::Vector3(0.0f));
    transform().SetLocalRotation(engine::math::Identity());
    if (wasRagdolled) RestoreBonePoses();
}

void RagdollController::ApplyForce(const engine::Vector3& i_Force, engine::ForceMode i_ForceMode) {
    if (!IsRagdolled || m_Retired) Ragdoll(true);
    if (engine::Rigidbody* core = m_Core.Get()) core->AddForce(i_Force, i_ForceMode);
}

void RagdollController::RememberBonePoses() {
    m_BonePoses.clear();
    for (const engine::Ref<engine::GameObject>& bone : m_Bones) {
        if (!bone) continue;
        const engine::Transform& node = bone->transform();
        m_BonePoses.push_back({bone, node.LocalPosition(), node.LocalRotation()});
    }
}

void RagdollController::RestoreBonePoses() {
    // The animator drives rotations only; the bones' places come back from before the fall.
    for (const BonePose& pose : m_BonePoses) {
        engine::GameObject* object = pose.Bone.Get();
        engine::Transform* bone = object ? &object->transform() : nullptr;
        if (!bone || bone == &transform()) continue;  // the root's own place is set by the switch
        bone->SetLocalPosition(pose.LocalPosition);
        bone->SetLocalRotation(pose.LocalRotation);
    }
}

void RagdollController::FixedUpdate() {
    engine::Rigidbody* core = m_Core.Get();
    if (!IsRagdolled || m_Retired || !core) return;
    const float step = engine::Time::FixedDeltaTime();
    m_LimpTime += step;
    m_StillTime = CoreStill() ? m_StillTime + step : 0.0f;
    const bool still = m_StillTime >= k_StillTime;
    const engine::Transform* level = core->transform().Parent();  // limp, it hangs under the level
    const float depth = (level ? level->Position().y : 0.0f) - core->Position().y;
    if (depth > k_LostDepth || (still && depth > k_OffArenaDepth)) {
        Retire();
        return;
    }
    const bool restless = !m_Restless && m_LimpTime >= k_RestlessTime;
    if (restless) m_Restless = true;
    if ((still || restless) && !core->IsSleeping()) core->Sleep();
}

bool RagdollController::CoreStill() const {
    const engine::Rigidbody* core = m_Core.Get();
    if (core->IsSleeping()) return true;
    const engine::Vector3 velocity = core->Velocity();
    return glm::dot(velocity, velocity) < k_StillSpeed * k_StillSpeed;
}

void RagdollController::Retire() {
    if (engine::Collider* collider = m_CoreCollider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* core = m_Core.Get()) core->SetIsKinematic(true);
    m_Retired = true;
}
