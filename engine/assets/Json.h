#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Assets keep their fields in the order they were written, so written files read like the records.
using Json = nlohmann::ordered_json;

}  // namespace engine
