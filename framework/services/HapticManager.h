#pragma once

#include "framework/core/Singleton.h"
#include "platform/haptics/HapticTypes.h"

namespace CopperleafSDK {

// Vibrations through the haptics library, only while the player has vibration switched on.
class HapticManager : public Singleton<HapticManager> {
public:
    // With a game pad in use the pattern also rumbles the pad, timed by this manager.
    void Haptic(platform::HapticTypes i_Pattern, bool i_DefaultToRegularVibrate = false,
                bool i_AllowVibrationOnLegacyDevices = true);
};

}  // namespace CopperleafSDK
