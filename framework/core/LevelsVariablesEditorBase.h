#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CopperleafSDK {

// The level templates, played in order and looped, and the reward's growth per level.
class LevelsVariablesEditorBase {
public:
    std::vector<std::string> Levels;  // template names
    int RevenuePerLevel = 10;
    int RevenueCap = 2600;

    // The stored level counter modulo the number of templates; the counter itself without any.
    int CurrentLevelIndex() const;
    // The template name at CurrentLevelIndex, or none without templates.
    std::optional<std::string> CurrentLevel() const;
    // How many times the whole list has been played; 0 without templates.
    int LoopCount() const;

    template <class V>
    void Visit(V& v) {
        v("Levels", Levels);
        v("RevenuePerLevel", RevenuePerLevel);
        v("RevenueCap", RevenueCap);
    }
};

}  // namespace CopperleafSDK
