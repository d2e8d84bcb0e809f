/*
 * Defines nine game moments and a table that pairs each one with its name as text.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace CopperleafSDK {

// The named game moments that get feedback.
enum class eJuice {
    Win = 0,
    Lose = 1,
    Hit = 2,
    Kill = 3,
    GotHit = 4,
    LightPunch = 5,
    MediumPunch = 6,
    HeavyPunch = 7,
    SuperPunch = 8,
};

// The unnamed argument only selects this overload by its type; its value is not read.
inline std::span<const engine::EnumName<eJuice>> EnumNames(eJuice) {
    static constexpr std::array<engine::EnumName<eJuice>, 9> k_Names{{
        {eJuice::Win, "Win"},
        {eJuice::Lose, "Lose"},
        {eJuice::Hit, "Hit"},
        {eJuice::Kill, "Kill"},
        {eJuice::GotHit, "GotHit"},
        {eJuice::LightPunch, "LightPunch"},
        {eJuice::MediumPunch, "MediumPunch"},
        {eJuice::HeavyPunch, "HeavyPunch"},
        {eJuice::SuperPunch, "SuperPunch"},
    }};
    // The span does not own the entries, so the table is static to outlive the call.
    return k_Names;
}

inline const char* ToString(eJuice i_Juice) { return engine::EnumToString(i_Juice); }

}  // namespace CopperleafSDK
