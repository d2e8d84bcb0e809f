#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

#include "framework/core/CoinLerpAnimData.h"

namespace CopperleafSDK {

// The HUD's coin fly: how many coins at most, how far apart they launch, and each one's flight.
struct CoinUIAnimData {
    int AmountCoins = 0;
    float DelayBetweenCoins = 0.0f;  // seconds of game time
    CoinLerpAnimData AnimData;

    template <class V>
    void Visit(V& v) {
        v("AmountCoins", AmountCoins);
        v("DelayBetweenCoins", DelayBetweenCoins);
        v("AnimData", AnimData);
    }

    // The reward waits for its last coin: launches and flights are kept to seconds.
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("AmountCoins", AmountCoins, 0, 1000);
        range.Check("DelayBetweenCoins", DelayBetweenCoins, 0.0f, 1.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
