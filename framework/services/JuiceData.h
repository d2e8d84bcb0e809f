#pragma once

#include "framework/core/CameraShakeData.h"
#include "framework/services/SlowMoData.h"
#include "framework/services/eSounds.h"
#include "platform/haptics/HapticTypes.h"

namespace CopperleafSDK {

// What one moment does: any mix of a camera shake, a vibration, a slow motion and a sound.
struct JuiceData {
    bool DoShake = false;
    CameraShakeData ShakeData;
    bool DoHaptics = false;
    platform::HapticTypes HapticType = platform::HapticTypes::Selection;
    bool DoSlowMo = false;
    CopperleafSDK::SlowMoData SlowMoData;
    bool DoSound = false;
    eSounds Sound{};

    template <class V>
    void Visit(V& v) {
        v("DoShake", DoShake);
        v("ShakeData", ShakeData);
        v("DoHaptics", DoHaptics);
        v("HapticType", HapticType);
        v("DoSlowMo", DoSlowMo);
        v("SlowMoData", SlowMoData);
        v("DoSound", DoSound);
        v("Sound", Sound);
    }
};

}  // namespace CopperleafSDK
