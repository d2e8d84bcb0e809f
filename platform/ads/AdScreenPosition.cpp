/*
 * Keeps the names of the screen positions in one table, served through the engine's enum-name
 * helpers.
 */
#include "platform/ads/AdScreenPosition.h"

#include <array>

namespace platform {
namespace {

// The size is fixed: an extra entry fails to compile, but a missing one leaves a value-initialised
// entry at the end.
constexpr std::array<engine::EnumName<AdScreenPosition>, 9> k_AdScreenPositionNames{{
    {AdScreenPosition::TopLeft, "TopLeft"},
    {AdScreenPosition::TopCenter, "TopCenter"},
    {AdScreenPosition::TopRight, "TopRight"},
    {AdScreenPosition::Centered, "Centered"},
    {AdScreenPosition::CenterLeft, "CenterLeft"},
    {AdScreenPosition::CenterRight, "CenterRight"},
    {AdScreenPosition::BottomLeft, "BottomLeft"},
    {AdScreenPosition::BottomCenter, "BottomCenter"},
    {AdScreenPosition::BottomRight, "BottomRight"},
}};

}  // namespace

// The argument only selects the overload by type; its value is ignored.
std::span<const engine::EnumName<AdScreenPosition>> EnumNames(AdScreenPosition) { return k_AdScreenPositionNames; }

const char* ToString(AdScreenPosition value) { return engine::EnumToString(value); }

}  // namespace platform
