#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>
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

    // Outside these the game breaks (a loop that never ends, a body flung out of the world).
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("ScaleUpAgravation", ScaleUpAgravation, 0.0f, 100.0f);
        range.Check("TimeToScale", TimeToScale, 0.0f, 60.0f);
        range.Check("TimeToNormal", TimeToNormal, 0.0f, 60.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
