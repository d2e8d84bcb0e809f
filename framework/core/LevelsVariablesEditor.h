#pragma once

#include "engine/render/MaterialJsonBinding.h"
#include "framework/core/LevelsVariablesEditorBase.h"

#include <memory>
#include <vector>

namespace CopperleafSDK {

class LevelsVariablesEditor : public LevelsVariablesEditorBase {
public:
    bool LockSkins = true;  // fighters wear OutfitIndex and FistIndex instead of chosen or random skins
    int OutfitIndex = 0;
    int FistIndex = 0;
    bool UsingColors = false;
    std::shared_ptr<engine::Material> PlayerColor;
    std::vector<std::shared_ptr<engine::Material>> EnemyColors;

    // The colour of the bot with this index: EnemyColors[i mod n], or the next one when that is
    // the player's colour. No randomness despite the name; none without enemy colours.
    std::shared_ptr<engine::Material> RandomEnemyColor(int i_Index) const;
    // Any one of EnemyColors; PlayerColor when there are none.
    std::shared_ptr<engine::Material> GetRandomMaterial() const;
    // Any one of the first i_Max EnemyColors (i_Max clamped to [0, n]; the first when 0);
    // PlayerColor when there are none.
    std::shared_ptr<engine::Material> GetRandomMaterial(int i_Max) const;

    template <class V>
    void Visit(V& v) {
        LevelsVariablesEditorBase::Visit(v);
        v("LockSkins", LockSkins);
        v("OutfitIndex", OutfitIndex);
        v("FistIndex", FistIndex);
        v("UsingColors", UsingColors);
        v("PlayerColor", PlayerColor);
        v("EnemyColors", EnemyColors);
    }
};

}  // namespace CopperleafSDK
