/*
 * Numbers the vibration patterns explicitly and pairs each with its name, so a pattern can be
 * passed around as a value and printed as text.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// The vibration patterns the haptics library knows.
enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    // None is 9, not 0, so a value-initialised HapticTypes is Selection; code that wants no
    // pattern has to say None.
    None = 9,
};

inline std::span<const engine::EnumName<HapticTypes>> EnumNames(HapticTypes) {
    // Rows follow the enum's order, and the count of 10 includes None.
    static constexpr std::array<engine::EnumName<HapticTypes>, 10> k_Names{{
        {HapticTypes::Selection, "Selection"},
        {HapticTypes::Success, "Success"},
        {HapticTypes::Warning, "Warning"},
        {HapticTypes::Failure, "Failure"},
        {HapticTypes::LightImpact, "LightImpact"},
        {HapticTypes::MediumImpact, "MediumImpact"},
        {HapticTypes::HeavyImpact, "HeavyImpact"},
        {HapticTypes::RigidImpact, "RigidImpact"},
        {HapticTypes::SoftImpact, "SoftImpact"},
        {HapticTypes::None, "None"},
    }};
    return k_Names;
}

inline const char* ToString(HapticTypes i_Type) { return engine::EnumToString(i_Type); }

}  // namespace platform
