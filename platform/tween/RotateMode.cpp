/*
 * Serves the table of RotateMode names, and turns a value into its name through the engine's enum
 * helper.
 */
#include "platform/tween/RotateMode.h"

#include <array>

namespace platform {
namespace {

// Keep the size in step with the entries; spare room becomes default entries.
constexpr std::array<engine::EnumName<RotateMode>, 4> k_RotateModeNames{{
    {RotateMode::Shortest, "Shortest"},
    {RotateMode::AngleByAngle, "AngleByAngle"},
    {RotateMode::AddWorldAxes, "AddWorldAxes"},
    {RotateMode::AddOwnAxes, "AddOwnAxes"},
}};

}  // namespace

std::span<const engine::EnumName<RotateMode>> EnumNames(RotateMode) { return k_RotateModeNames; }

const char* ToString(RotateMode value) { return engine::EnumToString(value); }

}  // namespace platform
