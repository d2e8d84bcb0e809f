#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// How the cycles of a looping tween follow each other.
enum class LoopType {
    Restart,      // every cycle starts again from the start value
    Yoyo,         // every other cycle plays backwards
    Incremental,  // every cycle continues from where the last one ended
};

std::span<const engine::EnumName<LoopType>> EnumNames(LoopType);
const char* ToString(LoopType value);

}  // namespace platform
