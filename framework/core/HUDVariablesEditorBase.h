/*
 * Holds the HUD's coin animation and button settings with three screen delays, binds them by name
 * through Visit, and checks the delays against 0 to 60 seconds after loading.
 */
#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

#include "framework/core/ButtonJuice.h"
#include "framework/core/CoinUIAnimData.h"

namespace CopperleafSDK {

class HUDVariablesEditorBase {
public:
    // The member has the same name as its type, so the type is qualified; the bare name would
    // change meaning inside the class.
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

    // A delay of hours leaves the game on one screen for good.
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        // No check returns early, so one call tests all three delays.
        range.Check("HideLevelCompleteDelay", HideLevelCompleteDelay, 0.0f, 60.0f);
        range.Check("ShowLevelCompleteDelay", ShowLevelCompleteDelay, 0.0f, 60.0f);
        range.Check("ShowLevelFailedDelay", ShowLevelFailedDelay, 0.0f, 60.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
