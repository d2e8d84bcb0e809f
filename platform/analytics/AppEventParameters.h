#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// An app event's parameters: text keys to whole numbers, numbers or text, in the order given.
// A key given twice keeps its last value, as a dictionary would.
using AppEventValue = std::variant<int, float, std::string>;
using AppEventParameters = std::vector<std::pair<std::string, AppEventValue>>;

}  // namespace platform
