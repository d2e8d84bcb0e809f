#pragma once

#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// The hand's growth tween after a punch.
struct ScaleSettings {
    float ScaleUpAgravation = 1.25f;
    float TimeToScale = 0.2f;
    float TimeToNormal = 0.2f;
    platform::Ease ScaleUpEase = platform::Ease::InBack;
    platform::Ease ScaleDownEase = platform::Ease::OutBack;

    template <class V>
    void Visit(V& v) {
        v("ScaleUpAgravation", ScaleUpAgravation);
        v("TimeToScale", TimeToScale);
        v("TimeToNormal", TimeToNormal);
        v("ScaleUpEase", ScaleUpEase);
        v("ScaleDownEase", ScaleDownEase);
    }
};

}  // namespace CopperleafSDK
