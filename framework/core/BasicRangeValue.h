#pragma once

#include <string>
#include <type_traits>

namespace CopperleafSDK::Extentions {

// A number drawn uniformly from [Min, Max], both ends included: RangeValue for floats,
// RangeIntValue for whole numbers. Min and Max are fields, so tuning reads and edits them.
template <class T>
class BasicRangeValue {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int>, "a range draws a float or an int");

public:
    T Min = 0;
    T Max = 0;

    BasicRangeValue() = default;
    explicit BasicRangeValue(T i_Value) : Min(i_Value), Max(i_Value) {}
    BasicRangeValue(T i_Min, T i_Max) : Min(i_Min), Max(i_Max) {}

    T Value() const;
    BasicRangeValue Clone() const { return *this; }
    // "RangeValue min = 0.5 max = 1", "RangeIntValue min = 2 max = 4"
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

using RangeValue = BasicRangeValue<float>;
using RangeIntValue = BasicRangeValue<int>;

extern template class BasicRangeValue<float>;
extern template class BasicRangeValue<int>;

}  // namespace CopperleafSDK::Extentions
