#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// How rare a shop item is; chooses the colours of its thumbnail.
enum class eItemRarity {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

inline std::span<const engine::EnumName<eItemRarity>> EnumNames(eItemRarity) {
    // Static storage keeps the returned span valid after the call; a new rarity needs a row here.
    static constexpr std::array<engine::EnumName<eItemRarity>, 4> k_Names{{
        {eItemRarity::Common, "Common"},
        {eItemRarity::Rare, "Rare"},
        {eItemRarity::Epic, "Epic"},
        {eItemRarity::Legendary, "Legendary"},
    }};
    return k_Names;
}

inline const char* ToString(eItemRarity i_Rarity) { return engine::EnumToString(i_Rarity); }
