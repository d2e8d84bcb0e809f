#include "framework/core/RangeIntValue.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace CopperleafSDK::Extentions {

// The random source excludes its upper end, so it is asked for [Min, Max + 1).
int RangeIntValue::Value() const { return engine::Random::Range(Min, Max + 1); }

std::string RangeIntValue::ToString() const { return fmt::format("RangeIntValue min = {} max = {}", Min, Max); }

}  // namespace CopperleafSDK::Extentions
