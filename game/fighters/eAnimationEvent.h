#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// What the punch animations report, as the integer their events carry.
enum class eAnimationEvent {
    PunchStart = 0,
    PunchImpact = 1,
    PunchEnd = 2,
    GotUp = 3,  // sent by the get-up animation; the fighters ignore it
};

inline std::span<const engine::EnumName<eAnimationEvent>> EnumNames(eAnimationEvent) {
    static constexpr std::array<engine::EnumName<eAnimationEvent>, 4> k_Names{{
        {eAnimationEvent::PunchStart, "PunchStart"},
        {eAnimationEvent::PunchImpact, "PunchImpact"},
        {eAnimationEvent::PunchEnd, "PunchEnd"},
        {eAnimationEvent::GotUp, "GotUp"},
    }};
    return k_Names;
}

inline const char* ToString(eAnimationEvent i_Event) { return engine::EnumToString(i_Event); }
