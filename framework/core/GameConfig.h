#pragma once

#include "framework/core/CameraVariablesEditor.h"
#include "framework/core/DebugVariablesEditor.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/GamePlayVariablesEditor.h"
#include "framework/core/HUDVariablesEditor.h"
#include "framework/core/InputVariablesEditor.h"
#include "framework/core/LevelsVariablesEditor.h"
#include "framework/core/MenuVariablesEditor.h"
#include "framework/core/PlayerVariablesEditor.h"
#include "framework/shop/ShopVariablesEditor.h"
#include "framework/core/TweenVariablesEditor.h"

namespace CopperleafSDK {

// Every tuning value of the game, in ten groups; read through Instance() where a value is needed.
class GameConfig : public GameConfigBase {
public:
    // The loaded asset, or one of defaults when none is loaded (Instance reports that).
    static const GameConfig& OrDefaults() {
        static const GameConfig k_Defaults;
        const GameConfig* config = Instance();
        return config ? *config : k_Defaults;
    }

    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    GamePlayVariablesEditor GamePlay;
    LevelsVariablesEditor Levels;
    HUDVariablesEditor HUD;
    PlayerVariablesEditor Player;
    CameraVariablesEditor Camera;
    TweenVariablesEditor Tweens;
    MenuVariablesEditor Menus;
    CopperleafSDK::Shop::ShopVariablesEditor Shop;

    template <class V>
    void Visit(V& v) {
        v("Debug", Debug);
        v("Input", Input);
        v("GamePlay", GamePlay);
        v("Levels", Levels);
        v("HUD", HUD);
        v("Player", Player);
        v("Camera", Camera);
        v("Tweens", Tweens);
        v("Menus", Menus);
        v("Shop", Shop);
    }
};

}  // namespace CopperleafSDK
