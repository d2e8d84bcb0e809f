#pragma once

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
};

}  // namespace CopperleafSDK
