/*
 * Describes a coin's flight as data: flat fields for the first three phases and a nested TweenData
 * for the last. The flat amounts and durations start at zero with linear easing, so visible growth
 * or drift depends on values set later, for instance by a visitor.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/core/TweenData.h"
#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// The four phases of one flying coin: grow, drift by an offset, resize, fly to the target.
struct CoinLerpAnimData {
    float InitialSizeDeltaAmount = 0.0f;
    float InitialSizeDeltaDuration = 0.0f;
    platform::Ease InitialSizeDeltaEase = platform::Ease::Linear;
    engine::Vector3 MoveOffset{0.0f};
    float MoveDuration = 0.0f;
    platform::Ease MoveEase = platform::Ease::Linear;
    float FinalSizeDeltaAmount = 0.0f;
    float FinalSizeDeltaDuration = 0.0f;
    platform::Ease FinalSizeDeltaEase = platform::Ease::Linear;
    // The last phase keeps its settings in a TweenData, so the visitor must handle that type as
    // well as plain numbers and eases.
    TweenData FinalAnimData;

    template <class V>
    void Visit(V& v) {
        v("InitialSizeDeltaAmount", InitialSizeDeltaAmount);
        v("InitialSizeDeltaDuration", InitialSizeDeltaDuration);
        v("InitialSizeDeltaEase", InitialSizeDeltaEase);
        v("MoveOffset", MoveOffset);
        v("MoveDuration", MoveDuration);
        v("MoveEase", MoveEase);
        v("FinalSizeDeltaAmount", FinalSizeDeltaAmount);
        v("FinalSizeDeltaDuration", FinalSizeDeltaDuration);
        v("FinalSizeDeltaEase", FinalSizeDeltaEase);
        v("FinalAnimData", FinalAnimData);
    }
};

}  // namespace CopperleafSDK
