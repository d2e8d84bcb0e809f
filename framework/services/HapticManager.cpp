/*
 * Passes a vibration pattern to the haptics library, with arguments that depend on whether a game
 * pad is in use.
 */
#include "framework/services/HapticManager.h"

#include "framework/core/Managers.h"
#include "framework/input/InputManager.h"
#include "framework/storage/StorageManager.h"
#include "platform/haptics/Haptics.h"

namespace CopperleafSDK {

void HapticManager::Haptic(platform::HapticTypes i_Pattern, bool i_DefaultToRegularVibrate,
                           bool i_AllowVibrationOnLegacyDevices) {
    // Managers is tested first, so the vibration setting is read only once it exists.
    if (!Managers::Instance() || !StorageManager::IsVibrationOn()) return;
    InputManager* input = InputManager::Instance();
    if (input && input->IsUsingGamePad) {
        // The caller's choice for legacy devices is replaced with true here, and this object is
        // handed over to time the rumble.
        platform::Haptics::Haptic(i_Pattern, i_DefaultToRegularVibrate, true, this, platform::Haptics::kAllControllers);
    } else {
        platform::Haptics::Haptic(i_Pattern, i_DefaultToRegularVibrate, i_AllowVibrationOnLegacyDevices, nullptr,
                                  platform::Haptics::kAllControllers);
    }
}

}  // namespace CopperleafSDK
