#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

// Object tags; the tag text is the enumerator's name. Fighters' main colliders carry "Character",
// the zone around and below the arena carries "Out".
enum class eTags {
    Character = 0,
    Enemy = 1,
    Ground = 2,
    Tile = 3,
    PowerUp = 4,
    Out = 5,
};

inline std::span<const engine::EnumName<eTags>> EnumNames(eTags) {
    static constexpr std::array<engine::EnumName<eTags>, 6> k_Names{{
        {eTags::Character, "Character"},
        {eTags::Enemy, "Enemy"},
        {eTags::Ground, "Ground"},
        {eTags::Tile, "Tile"},
        {eTags::PowerUp, "PowerUp"},
        {eTags::Out, "Out"},
    }};
    return k_Names;
}

inline const char* ToString(eTags i_Tag) { return engine::EnumToString(i_Tag); }
