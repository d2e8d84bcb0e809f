/*
 * Passes the action button's press and release on to the input manager, and drops them when there
 * is none.
 */
#include "framework/ui/HUDManager.h"

#include "framework/input/InputManager.h"
#include "platform/joystick/Joystick.h"

namespace CopperleafSDK {

void HUDManager::ActionButtonDown() {
    if (InputManager* input = InputManager::Instance()) input->ActionButtonDown();
}

void HUDManager::ActionButtonUp() {
    if (InputManager* input = InputManager::Instance()) input->ActionButtonUp();
}

}  // namespace CopperleafSDK
