/*
 * Serves the table of LoopType names and looks a value's name up through the engine's enum helper.
 */
#include "platform/tween/LoopType.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<engine::EnumName<LoopType>, 3> k_LoopTypeNames{{
    {LoopType::Restart, "Restart"},
    {LoopType::Yoyo, "Yoyo"},
    {LoopType::Incremental, "Incremental"},
}};

}  // namespace

// The argument only selects the overload by its type.
std::span<const engine::EnumName<LoopType>> EnumNames(LoopType) { return k_LoopTypeNames; }

const char* ToString(LoopType value) { return engine::EnumToString(value); }

}  // namespace platform
