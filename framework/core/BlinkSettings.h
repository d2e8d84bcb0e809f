#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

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

    // Outside these the game breaks (a loop that never ends, a body flung out of the world).
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("TimeToBlink", TimeToBlink, 0.0f, 60.0f);
        range.Check("TimeToNormal", TimeToNormal, 0.0f, 60.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
