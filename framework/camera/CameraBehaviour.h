#pragma once

#include "engine/core/HierarchyCache.h"
#include "framework/camera/CameraBehaviourBase.h"

namespace CopperleafSDK {

class ICameraFocus;

// The game's camera: follows what the focus on its object names (the game fills that in), backs
// away as it grows, and stops following to watch what the focus asks it to watch.
class CameraBehaviour : public CameraBehaviourBase {
public:
    // The focus component on the camera's object; none without one.
    ICameraFocus* Focus() const;

    // Tweens the zoom node between MinZoom (size 0) and MaxZoom (size 1).
    void HandleZoom(float i_Scale);

protected:
    void FixedUpdate() override;

    float m_TargetZoom = 0.0f;

private:
    mutable engine::HierarchyCache<ICameraFocus*> m_Focus;  // asked every physics step
};

}  // namespace CopperleafSDK
