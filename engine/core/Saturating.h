#pragma once

#include <algorithm>
#include <climits>

namespace engine {

// Stored counters and money stop at the ends of an int instead of wrapping round to the other end.
inline int SaturatingAdd(int i_Value, long long i_Change) {
    const long long sum = static_cast<long long>(i_Value) + i_Change;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace engine
