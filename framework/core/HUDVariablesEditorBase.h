/*
 * Holds the HUD's coin animation, the level-end delays and the main button feedback, and passes
 * the nested groups whole to the visitor.
 */
#pragma once

#include "framework/core/ButtonJuice.h"
#include "framework/core/CoinUIAnimData.h"

namespace CopperleafSDK {

class HUDVariablesEditorBase {
public:
    // The qualified type keeps the name clear, as the member is called the same as its type.
    CopperleafSDK::CoinUIAnimData CoinUIAnimData;
    float HideLevelCompleteDelay = 0.5f;  // seconds
    float ShowLevelCompleteDelay = 1;     // seconds
    float ShowLevelFailedDelay = 1;       // seconds
    ButtonJuice MainButtonJuice;

    template <class V>
    void Visit(V& v) {
        v("CoinUIAnimData", CoinUIAnimData);
        v("HideLevelCompleteDelay", HideLevelCompleteDelay);
        v("ShowLevelCompleteDelay", ShowLevelCompleteDelay);
        v("ShowLevelFailedDelay", ShowLevelFailedDelay);
        v("MainButtonJuice", MainButtonJuice);
    }
};

}  // namespace CopperleafSDK
