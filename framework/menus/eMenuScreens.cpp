/*
 * Supplies the table of screen names that ToString reads through the engine's enum helper.
 */
#include "framework/menus/eMenuScreens.h"

#include <array>

namespace CopperleafSDK {

// The argument's value is ignored; its type picks the overload. A new screen needs a row here and
// a larger array size, and the static table keeps the span valid.
std::span<const engine::EnumName<eMenuScreens>> EnumNames(eMenuScreens) {
    static constexpr std::array<engine::EnumName<eMenuScreens>, 7> k_Names{{
        {eMenuScreens::Screen_Welcome, "Screen_Welcome"},
        {eMenuScreens::Screen_LevelFailed, "Screen_LevelFailed"},
        {eMenuScreens::Screen_LevelFailedRevive, "Screen_LevelFailedRevive"},
        {eMenuScreens::Screen_LevelCompleted, "Screen_LevelCompleted"},
        {eMenuScreens::Screen_Settings, "Screen_Settings"},
        {eMenuScreens::Screen_InGame, "Screen_InGame"},
        {eMenuScreens::Screen_Shop, "Screen_Shop"},
    }};
    return k_Names;
}

const char* ToString(eMenuScreens i_Screen) { return engine::EnumToString(i_Screen); }

}  // namespace CopperleafSDK
