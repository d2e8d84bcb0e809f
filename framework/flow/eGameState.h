#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace CopperleafSDK {

enum class eGameState {
    Idle = 0,         // level built, waiting for the player to start
    Playing = 1,
    Paused = 2,
    GamePreOver = 3,  // lost, a revive is still possible
    GameOver = 4,     // lost, no continue
    Completed = 5,
    IsReloading = 6,  // reserved: nothing enters it
};

inline std::span<const engine::EnumName<eGameState>> EnumNames(eGameState) {
    static constexpr std::array<engine::EnumName<eGameState>, 7> k_Names{{
        {eGameState::Idle, "Idle"},
        {eGameState::Playing, "Playing"},
        {eGameState::Paused, "Paused"},
        {eGameState::GamePreOver, "GamePreOver"},
        {eGameState::GameOver, "GameOver"},
        {eGameState::Completed, "Completed"},
        {eGameState::IsReloading, "IsReloading"},
    }};
    return k_Names;
}

inline const char* ToString(eGameState i_State) { return engine::EnumToString(i_State); }

}  // namespace CopperleafSDK
