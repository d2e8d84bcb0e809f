#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
}

// A lost level without a revive: a tap plays it again.
class Screen_LevelFailed : public CopperleafSDK::MenuScreenBase {
public:
    engine::Ref<engine::Button> m_TapToRestart;

    void onClickNoThanks();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
