/*
 * Gives three pool keys their numbers and a table pairing each with its text name.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace CopperleafSDK {

enum class ePoolType { CoinUI = 0, Player = 1, Enemy = 2 };

inline std::span<const engine::EnumName<ePoolType>> EnumNames(ePoolType) {
    // Static, so the returned span still points at live entries after the call.
    static constexpr std::array<engine::EnumName<ePoolType>, 3> k_Names{{
        {ePoolType::CoinUI, "CoinUI"},
        {ePoolType::Player, "Player"},
        {ePoolType::Enemy, "Enemy"},
    }};
    return k_Names;
}

inline const char* ToString(ePoolType i_Type) { return engine::EnumToString(i_Type); }

}  // namespace CopperleafSDK
