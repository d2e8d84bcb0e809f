#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace platform {

// How a rotation tween given Euler angles gets there.
enum class RotateMode {
    Shortest,       // the shortest way to the rotation the angles describe
    AngleByAngle,   // each angle counts up or down to its value, so 360 makes a full turn
    AddWorldAxes,   // turns by the angles about the world's axes
    AddOwnAxes,     // turns by the angles about the object's own axes
};

std::span<const engine::EnumName<RotateMode>> EnumNames(RotateMode);
const char* ToString(RotateMode value);

}  // namespace platform
