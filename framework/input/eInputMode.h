/*
 * Defines the punch modes with fixed numbers and the table that gives their text names.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace CopperleafSDK {

// How the player punches.
enum class eInputMode {
    ActionButton = 0,
    ReleaseToPunch = 1,
    AlwaysPunch = 2,
    AutoPunch = 3,
};

// The argument only selects this overload by its type. The table is static, so the returned span
// stays valid after the call.
inline std::span<const engine::EnumName<eInputMode>> EnumNames(eInputMode) {
    static constexpr std::array<engine::EnumName<eInputMode>, 4> k_Names{{
        {eInputMode::ActionButton, "ActionButton"},
        {eInputMode::ReleaseToPunch, "ReleaseToPunch"},
        {eInputMode::AlwaysPunch, "AlwaysPunch"},
        {eInputMode::AutoPunch, "AutoPunch"},
    }};
    return k_Names;
}

inline const char* ToString(eInputMode i_Mode) { return engine::EnumToString(i_Mode); }

}  // namespace CopperleafSDK
