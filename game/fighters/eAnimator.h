#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// The animator parameters the fighter code drives; each name is the parameter's name in the
// fighter's animator controller.
enum class eAnimator {
    Run = 0,        // bool
    RunSpeed = 1,   // float
    Punch = 2,      // trigger, only ever cleared
    LeftArm = 3,    // bool
    PunchSpeed = 4, // float: 1 plays the punch, 0 holds it
    PunchR = 5,     // trigger
    PunchL = 6,     // trigger
    Victory = 7,    // bool
    Hand_R = 8,     // never set by the game
    Hand_L = 9,     // never set by the game
    GetUp = 10,     // never set by the game
};

inline std::span<const engine::EnumName<eAnimator>> EnumNames(eAnimator) {
    static constexpr std::array<engine::EnumName<eAnimator>, 11> k_Names{{
        {eAnimator::Run, "Run"},
        {eAnimator::RunSpeed, "RunSpeed"},
        {eAnimator::Punch, "Punch"},
        {eAnimator::LeftArm, "LeftArm"},
        {eAnimator::PunchSpeed, "PunchSpeed"},
        {eAnimator::PunchR, "PunchR"},
        {eAnimator::PunchL, "PunchL"},
        {eAnimator::Victory, "Victory"},
        {eAnimator::Hand_R, "Hand_R"},
        {eAnimator::Hand_L, "Hand_L"},
        {eAnimator::GetUp, "GetUp"},
    }};
    return k_Names;
}

inline const char* ToString(eAnimator i_Parameter) { return engine::EnumToString(i_Parameter); }
