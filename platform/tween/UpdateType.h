#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// When in the frame a tween advances.
enum class UpdateType {
    Normal,  // after the updates and routines of the frame
    Late,    // right after the Normal ones, in the same place of the frame
    Fixed,   // once per physics step, by the step length
    Manual,  // only through TweenManager::ManualUpdate
};

std::span<const engine::EnumName<UpdateType>> EnumNames(UpdateType);
const char* ToString(UpdateType value);

}  // namespace platform
