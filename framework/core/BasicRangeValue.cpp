#include "framework/core/BasicRangeValue.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace CopperleafSDK::Extentions {

template <class T>
T BasicRangeValue<T>::Value() const {
    // The whole-number source excludes its upper end, so it is asked for [Min, Max + 1).
    if constexpr (std::is_same_v<T, int>) {
        return engine::Random::Range(Min, Max + 1);
    } else {
        return engine::Random::Range(Min, Max);
    }
}

template <class T>
std::string BasicRangeValue<T>::ToString() const {
    constexpr const char* k_Name = std::is_same_v<T, int> ? "RangeIntValue" : "RangeValue";
    return fmt::format("{} min = {} max = {}", k_Name, Min, Max);
}

template class BasicRangeValue<float>;
template class BasicRangeValue<int>;

}  // namespace CopperleafSDK::Extentions
