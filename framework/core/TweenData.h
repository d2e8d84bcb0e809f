/*
 * Bundles a tween's duration, easing and loop count so that they bind by name and are
 * range-checked together after loading.
 */
#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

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

    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        // Only the two numbers are checked; Ease keeps whatever value was bound.
        range.Check("Duration", Duration, 0.0f, 60.0f);
        range.Check("LoopCount", LoopCount, -1, 1000);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
