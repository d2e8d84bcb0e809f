#include "framework/camera/CameraBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

::Player* CameraBehaviour::m_Player() const {
    // Never creates the flow manager: a camera in a world without one has no one to follow.
    const ::GameManager* manager = ::GameManager::s_Instance.Get();
    const ::Level* level = manager ? manager->CurrentLevel.Get() : nullptr;
    return level ? level->Player.Get() : nullptr;
}

void CameraBehaviour::HandleZoom(float i_Scale) {
    const CameraZoomData& zoom = CameraZoom();
    m_TargetZoom = engine::math::Lerp(zoom.MinZoom, zoom.MaxZoom, engine::math::Clamp01(i_Scale));
    engine::GameObject* node = ZoomNode.Get();
    if (!node) return;
    platform::KillTweensOf(node->transform());
    platform::LocalMoveTo(node->transform(), engine::Vector3(0.0f, 0.0f, m_TargetZoom), 0.2f)
        .SetEase(platform::Ease::InOutBack);
}

void CameraBehaviour::FixedUpdate() {
    ::Player* player = m_Player();
    if (!player) return;
    const CameraMouvementsData& settings = CameraSettings();
    const CharacterBase* duel = player->FollowTarget ? player->PunchedTarget.Get() : nullptr;
    if (duel && duel->IsKnockedOut() && !duel->IsDead) {
        IsShakeAllowed = false;
        LookAt(duel->transform());
        if (settings.DoRotateWithTarget) RotateWithTarget(duel->transform());
        return;
    }
    IsShakeAllowed = true;
    FollowTarget(player->transform());
    ResetCameraLocal();
    if (settings.DoLookAt) LookAt(player->transform());
    if (settings.DoRotateWithTarget) RotateWithTarget(player->transform());
}

}  // namespace CopperleafSDK
