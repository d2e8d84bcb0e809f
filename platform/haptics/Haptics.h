#pragma once

#include "platform/haptics/HapticTypes.h"

namespace engine {
class Component;
}

namespace platform {

// The haptics library. This machine has no vibration motor of its own, so a pattern plays as
// rumble on the game pads when rumble is asked for and a pad is connected; otherwise a debug
// line stands in for it.
class Haptics {
public:
    static constexpr int kAllControllers = -1;

    // Plays `i_Type`. `i_AlsoRumble` lets the pads play it. A pattern of several buzzes needs
    // `i_CoroutineSupport`, the component whose routine times them; without one only its first
    // buzz plays. `i_ControllerId` is pad 1 or 2, or every pad. `i_DefaultToRegularVibrate` is for
    // phones without patterns; pads play every pattern, so it changes nothing here.
    static void Haptic(HapticTypes i_Type, bool i_DefaultToRegularVibrate = false, bool i_AlsoRumble = false,
                       engine::Component* i_CoroutineSupport = nullptr, int i_ControllerId = kAllControllers);
};

}  // namespace platform
