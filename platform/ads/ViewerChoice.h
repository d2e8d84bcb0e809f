#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// What the simulated viewer does with a full-screen ad when no person is watching.
enum class ViewerChoice {
    WatchToEnd,  // waits out the countdown (a rewarded ad then pays), then closes it
    CloseEarly,  // closes it before the countdown ends (a rewarded ad does not pay)
};

std::span<const engine::EnumName<ViewerChoice>> EnumNames(ViewerChoice);
const char* ToString(ViewerChoice value);

}  // namespace platform
