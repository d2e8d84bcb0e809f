#pragma once

#include "engine/core/AnimationCurve.h"

namespace CopperleafSDK {

// One slow motion: a wait in game time, then a length in real seconds over which the curve
// gives the time scale (read from elapsed fraction 0 to 1).
struct SlowMoData {
    float Delay = 0;
    float SlowMoDurration = 0.5f;
    engine::AnimationCurve SlowMoCurve;

    template <class V>
    void Visit(V& v) {
        v("Delay", Delay);
        v("SlowMoDurration", SlowMoDurration);
        v("SlowMoCurve", SlowMoCurve);
    }
};

}  // namespace CopperleafSDK
