/*
 * Gathers the fighting settings, with separate movement and attack sets for player and enemy, and
 * walks them after the base's money rewards.
 */
#pragma once

#include "framework/core/AttackSettings.h"
#include "framework/core/BlinkSettings.h"
#include "framework/core/BotSettings.h"
#include "framework/core/GamePlayVariablesEditorBase.h"
#include "framework/core/MouvementSettings.h"
#include "framework/core/ScaleSettings.h"

namespace CopperleafSDK {

class GamePlayVariablesEditor : public GamePlayVariablesEditorBase {
public:
    bool ChargePunch = true;
    // Player and enemy values are separate objects of one type, so tuning one side leaves the
    // other alone.
    MouvementSettings PlayerMouvement;
    MouvementSettings EnemyMouvement;
    AttackSettings PlayerAttacks;
    AttackSettings EnemyAttacks;
    // The type is qualified because the member has the same name, which would otherwise change
    // meaning inside the class.
    CopperleafSDK::BotSettings BotSettings;
    bool DoBlinkFX = false;
    CopperleafSDK::BlinkSettings BlinkSettings;
    CopperleafSDK::ScaleSettings ScaleSettings;

    template <class V>
    void Visit(V& v) {
        // The base fields go to the same visitor without a key of their own, so they sit beside
        // the fields below and must not share their names.
        GamePlayVariablesEditorBase::Visit(v);
        v("ChargePunch", ChargePunch);
        v("PlayerMouvement", PlayerMouvement);
        v("EnemyMouvement", EnemyMouvement);
        v("PlayerAttacks", PlayerAttacks);
        v("EnemyAttacks", EnemyAttacks);
        v("BotSettings", BotSettings);
        v("DoBlinkFX", DoBlinkFX);
        v("BlinkSettings", BlinkSettings);
        v("ScaleSettings", ScaleSettings);
    }
};

}  // namespace CopperleafSDK
