/*
 * Describes the flight of one coin as data and checks the numbers after loading. The amounts and
 * durations declared here start at zero, so a visible flight depends on values filled in through
 * Visit. OnAfterDeserialize then tests the fields against fixed limits and returns a single
 * verdict.
 */
#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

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

    bool OnAfterDeserialize(std::string_view i_Where) const {
        // One range object gathers the results under the caller's location text, so a field out of
        // range does not stop the later ones from being checked.
        engine::FieldRange range(i_Where);
        range.Check("InitialSizeDeltaAmount", InitialSizeDeltaAmount, 0.0f, 10000.0f);
        range.Check("InitialSizeDeltaDuration", InitialSizeDeltaDuration, 0.0f, 10.0f);
        // The offset is limited per axis and may be negative, since a drift can go either way: (5,
        // -250, 0) passes. Sizes and durations have zero as their lower limit.
        range.Check("MoveOffset.x", MoveOffset.x, -10000.0f, 10000.0f);
        range.Check("MoveOffset.y", MoveOffset.y, -10000.0f, 10000.0f);
        range.Check("MoveOffset.z", MoveOffset.z, -10000.0f, 10000.0f);
        range.Check("MoveDuration", MoveDuration, 0.0f, 10.0f);
        range.Check("FinalSizeDeltaAmount", FinalSizeDeltaAmount, 0.0f, 10000.0f);
        // With each of the three durations checked here capped at 10, they add up to 30 at most.
        range.Check("FinalSizeDeltaDuration", FinalSizeDeltaDuration, 0.0f, 10.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
