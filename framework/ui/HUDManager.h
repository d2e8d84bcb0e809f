#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/HUDManagerBase.h"

namespace platform {
class Joystick;
}

namespace CopperleafSDK {

// The game's HUD: also holds the on-screen joystick in use, which the in-game screen hands over
// when it is shown and the input manager steers by.
class HUDManager : public HUDManagerBase {
public:
    engine::Ref<platform::Joystick> Joystick;

    // Targets for controls.
    void ActionButtonDown();
    void ActionButtonUp();

protected:
    void OnEnable() override { HUDManagerBase::OnEnable(); }
    void OnDisable() override { HUDManagerBase::OnDisable(); }
};

}  // namespace CopperleafSDK
