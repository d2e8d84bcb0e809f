#pragma once

#include "engine/assets/FieldRange.h"
#include "engine/core/AnimationCurve.h"

#include <string>
#include <string_view>
#include <vector>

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

    // The curve is the time scale from the start (0) to the end (1): far above 1 a frame owes
    // the physics millions of steps; below 0 it means nothing.
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("Delay", Delay, 0.0f, 60.0f);
        range.Check("SlowMoDurration", SlowMoDurration, 0.0f, 60.0f);
        const std::vector<engine::Keyframe>& keys = SlowMoCurve.Keys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string key = "SlowMoCurve[" + std::to_string(i) + "].";
            range.Check(key + "Time", keys[i].Time, -1000.0f, 1000.0f);
            range.Check(key + "Value", keys[i].Value, 0.0f, k_MaxTimeScale);
            range.Check(key + "InTangent", keys[i].InTangent, -1000.0f, 1000.0f);
            range.Check(key + "OutTangent", keys[i].OutTangent, -1000.0f, 1000.0f);
        }
        return range.Passed();
    }

    static constexpr float k_MaxTimeScale = 10.0f;
};

}  // namespace CopperleafSDK
