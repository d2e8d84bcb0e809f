#pragma once

#include <string>

namespace CopperleafSDK::Extentions {

// A yes-or-no draw that succeeds with probability Chance: -0.01 never does, 1.01 always does.
class ChanceValue {
public:
    float Chance = 0;

    ChanceValue() = default;
    explicit ChanceValue(float i_Chance) : Chance(i_Chance) {}

    bool Value() const;
    ChanceValue Clone() const { return ChanceValue(Chance); }
    // "ChanceValue chance = 0.25"
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("Chance", Chance);
    }
};

}  // namespace CopperleafSDK::Extentions
