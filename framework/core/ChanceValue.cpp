/*
 * Implements the random draw and the text form of a chance.
 */
#include "framework/core/ChanceValue.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace CopperleafSDK::Extentions {

// The comparison includes equality, so a Chance of 0 still succeeds on a draw of exactly 0.
bool ChanceValue::Value() const { return engine::Random::Value() <= Chance; }

std::string ChanceValue::ToString() const { return fmt::format("ChanceValue chance = {}", Chance); }

}  // namespace CopperleafSDK::Extentions
