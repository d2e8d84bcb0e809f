#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Numbers as input scripts write them, so control lines read theirs as device lines do: an
// optional '+', then the whole word; a float must be finite.
std::optional<float> ReadScriptFloat(std::string_view word);
std::optional<int> ReadScriptInt(std::string_view word);

}  // namespace engine
