/*
 * Supplies the names of the update types for conversion to text.
 */
#include "platform/tween/UpdateType.h"

#include <array>

namespace platform {
namespace {

// The size is fixed, so a new enum value needs a row and a larger count.
constexpr std::array<engine::EnumName<UpdateType>, 4> k_UpdateTypeNames{{
    {UpdateType::Normal, "Normal"},
    {UpdateType::Late, "Late"},
    {UpdateType::Fixed, "Fixed"},
    {UpdateType::Manual, "Manual"},
}};

}  // namespace

// The argument only selects the overload.
std::span<const engine::EnumName<UpdateType>> EnumNames(UpdateType) { return k_UpdateTypeNames; }

const char* ToString(UpdateType value) { return engine::EnumToString(value); }

}  // namespace platform
