#pragma once

#include "engine/core/EnumNames.h"

#include <span>

namespace CopperleafSDK {

// The game's screens; each name is, letter for letter, the class name of its screen, and a
// screen is opened by that name.
enum class eMenuScreens {
    Screen_Welcome = 0,
    Screen_LevelFailed = 1,
    Screen_LevelFailedRevive = 2,
    Screen_LevelCompleted = 3,
    Screen_Settings = 4,
    Screen_InGame = 5,
    Screen_Shop = 6,
};

std::span<const engine::EnumName<eMenuScreens>> EnumNames(eMenuScreens);
const char* ToString(eMenuScreens i_Screen);

}  // namespace CopperleafSDK
