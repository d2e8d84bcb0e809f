#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// The two ways of unlocking a shop item; an item offers each through a flag of its own.
enum class eItemUnlockMethod {
    WatchAD = 0,
    Money = 1,
};

inline std::span<const engine::EnumName<eItemUnlockMethod>> EnumNames(eItemUnlockMethod) {
    static constexpr std::array<engine::EnumName<eItemUnlockMethod>, 2> k_Names{{
        {eItemUnlockMethod::WatchAD, "WatchAD"},
        {eItemUnlockMethod::Money, "Money"},
    }};
    return k_Names;
}

inline const char* ToString(eItemUnlockMethod i_Method) { return engine::EnumToString(i_Method); }
