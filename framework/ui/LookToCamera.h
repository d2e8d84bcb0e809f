#pragma once

#include "engine/core/Component.h"

namespace CopperleafSDK {

// Keeps a flat label or sprite facing the viewer: its forward points away from the game camera.
class LookToCamera : public engine::Component {
protected:
    void Update() override;
};

}  // namespace CopperleafSDK
