#pragma once

#include <string>

namespace CopperleafSDK::Extentions {

// An integer drawn uniformly from [Min, Max], both ends included.
class RangeIntValue {
public:
    int Min = 0;
    int Max = 0;

    RangeIntValue() = default;
    explicit RangeIntValue(int i_Value) : Min(i_Value), Max(i_Value) {}
    RangeIntValue(int i_Min, int i_Max) : Min(i_Min), Max(i_Max) {}

    int Value() const;
    RangeIntValue Clone() const { return RangeIntValue(Min, Max); }
    // "RangeIntValue min = 2 max = 4"
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace CopperleafSDK::Extentions
