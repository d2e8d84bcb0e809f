#pragma once

namespace CopperleafSDK {

// The flash of a fighter that grows: up to BlinkMax, back down to BlinkMin.
struct BlinkSettings {
    float TimeToBlink = 0.1f;
    float TimeToNormal = 0.2f;
    float BlinkMax = 1;
    float BlinkMin = 0;

    template <class V>
    void Visit(V& v) {
        v("TimeToBlink", TimeToBlink);
        v("TimeToNormal", TimeToNormal);
        v("BlinkMax", BlinkMax);
        v("BlinkMin", BlinkMin);
    }
};

}  // namespace CopperleafSDK
