/*
 * Draws from the float range with Max passed unchanged, whereas RangeIntValue has to add 1.
 */
#include "framework/core/RangeValue.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace CopperleafSDK::Extentions {

float RangeValue::Value() const { return engine::Random::Range(Min, Max); }

std::string RangeValue::ToString() const { return fmt::format("RangeValue min = {} max = {}", Min, Max); }

}  // namespace CopperleafSDK::Extentions
