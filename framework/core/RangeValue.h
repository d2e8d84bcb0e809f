#pragma once

#include <string>

namespace CopperleafSDK::Extentions {

// A float drawn uniformly from [Min, Max], both ends included.
class RangeValue {
public:
    float Min = 0;
    float Max = 0;

    RangeValue() = default;
    explicit RangeValue(float i_Value) : Min(i_Value), Max(i_Value) {}
    RangeValue(float i_Min, float i_Max) : Min(i_Min), Max(i_Max) {}

    float Value() const;
    RangeValue Clone() const { return RangeValue(Min, Max); }
    // "RangeValue min = 0.5 max = 1"
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace CopperleafSDK::Extentions
