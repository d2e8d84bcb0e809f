/*
 * Defines the states a progression event can report, along with their names as text.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// Where a progression event stands in the player's progress.
enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// Only the parameter's type matters, for choosing the overload; a value-initialised status, which
// is Undefined, gets the same four rows.
inline std::span<const engine::EnumName<ProgressionStatus>> EnumNames(ProgressionStatus) {
    static constexpr std::array<engine::EnumName<ProgressionStatus>, 4> k_Names{{
        {ProgressionStatus::Undefined, "Undefined"},
        {ProgressionStatus::Start, "Start"},
        {ProgressionStatus::Complete, "Complete"},
        {ProgressionStatus::Fail, "Fail"},
    }};
    return k_Names;
}

inline const char* ToString(ProgressionStatus status) { return engine::EnumToString(status); }

}  // namespace platform
