/*
 * Drives the camera rig from the focus component on its object, once per physics step, and tweens
 * the zoom on request. A watched object takes priority and suspends following; otherwise the rig
 * follows and the camera eases back to rest.
 */
#include "framework/camera/CameraBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/camera/ICameraFocus.h"
#include "platform/tween/TransformTweens.h"

namespace CopperleafSDK {

ICameraFocus* CameraBehaviour::Focus() const {
    return m_Focus.Get([this](ICameraFocus*& found) { found = gameObject().GetComponent<ICameraFocus>(); });
}

void CameraBehaviour::HandleZoom(float i_Scale) {
    const CameraZoomData& zoom = CameraZoom();
    m_TargetZoom = engine::math::Lerp(zoom.MinZoom, zoom.MaxZoom, engine::math::Clamp01(i_Scale));
    engine::GameObject* node = ZoomNode.Get();
    if (!node) return;
    // Two zoom tweens at once would pull the node towards different depths.
    platform::KillTweensOf(node->transform());
    platform::LocalMoveTo(node->transform(), engine::Vector3(0.0f, 0.0f, m_TargetZoom), 0.2f)
        .SetEase(platform::Ease::InOutBack);
}

void CameraBehaviour::FixedUpdate() {
    const ICameraFocus* focus = Focus();
    engine::Transform* followed = focus ? focus->Followed() : nullptr;
    if (!followed) return;
    const CameraMouvementsData& settings = CameraSettings();
    if (engine::Transform* watched = focus->Watched()) {
        // This also ends a running shake, whose loop tests the flag.
        IsShakeAllowed = false;
        LookAt(*watched);
        if (settings.DoRotateWithTarget) RotateWithTarget(*watched);
        return;
    }
    IsShakeAllowed = true;
    FollowTarget(*followed);
    ResetCameraLocal();
    if (settings.DoLookAt) LookAt(*followed);
    if (settings.DoRotateWithTarget) RotateWithTarget(*followed);
}

}  // namespace CopperleafSDK
