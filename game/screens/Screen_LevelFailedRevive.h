#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
class Text;
}

// A lost level with a revive on offer: a rewarded video continues it, "no thanks" plays it again.
class Screen_LevelFailedRevive : public CopperleafSDK::MenuScreenBase {
public:
    static constexpr const char* k_ReviveRv = "Revive_RV";

    engine::Ref<engine::Button> m_TapToRestartButton;
    engine::Ref<engine::Button> m_ReviveButton;
    // Says how the fighter went out: knocked out by a blow, or off the edge on its own.
    engine::Ref<engine::Text> m_Title;
    static constexpr const char* k_KnockedOutTitle = "KNOCKED\nOUT!";
    static constexpr const char* k_FellOffTitle = "FELL\nOFF!";

    void onClickNoThanks();
    // Always clickable: a video that cannot be shown changes nothing and the player may retry.
    void onClickRevive();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
