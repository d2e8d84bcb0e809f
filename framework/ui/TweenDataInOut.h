#pragma once

#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// The timing of a two-phase tween, in and out.
struct TweenDataInOut {
    float DurationIn = 0.0f;
    float DurationOut = 0.0f;
    platform::Ease EaseIn = platform::Ease::Linear;
    platform::Ease EaseOut = platform::Ease::Linear;
};

}  // namespace CopperleafSDK
