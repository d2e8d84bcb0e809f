/*
 * Groups a tween's length, easing and loop count, and passes them to a visitor under their field
 * names.
 */
#pragma once

#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// One tween's timing.
struct TweenData {
    float Duration = 0.0f;  // seconds
    platform::Ease Ease = platform::Ease::Linear;
    int LoopCount = 0;

    template <class V>
    void Visit(V& v) {
        v("Duration", Duration);
        v("Ease", Ease);
        v("LoopCount", LoopCount);
    }
};

}  // namespace CopperleafSDK
