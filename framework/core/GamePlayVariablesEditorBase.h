#pragma once

namespace CopperleafSDK {

class GamePlayVariablesEditorBase {
public:
    int LevelCompleteMoneyReward = 90;  // also the floor of the level reward
    int BonusPerKillMoney = 10;

    template <class V>
    void Visit(V& v) {
        v("LevelCompleteMoneyReward", LevelCompleteMoneyReward);
        v("BonusPerKillMoney", BonusPerKillMoney);
    }
};

}  // namespace CopperleafSDK
