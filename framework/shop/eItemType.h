#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// The kinds of shop item; the name is also the stored key of the item equipped for that kind.
enum class eItemType {
    Outfit = 0,
    Fist = 1,
    Weapon = 2,
    Upgrade = 3,
};

inline std::span<const engine::EnumName<eItemType>> EnumNames(eItemType) {
    static constexpr std::array<engine::EnumName<eItemType>, 4> k_Names{{
        {eItemType::Outfit, "Outfit"},
        {eItemType::Fist, "Fist"},
        {eItemType::Weapon, "Weapon"},
        {eItemType::Upgrade, "Upgrade"},
    }};
    return k_Names;
}

inline const char* ToString(eItemType i_Type) { return engine::EnumToString(i_Type); }
