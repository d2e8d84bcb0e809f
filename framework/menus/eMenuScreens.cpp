/*
 * Turns a screen's enum value into the name used to look it up in the registry.
 */
#include "framework/menus/eMenuScreens.h"

namespace CopperleafSDK {

const char* ToString(eMenuScreens i_Screen) {
    // There is no default case, so compilers can warn about an enumerator without a name; other
    // values reach the return below.
    switch (i_Screen) {
        case eMenuScreens::Screen_Welcome: return "Screen_Welcome";
        case eMenuScreens::Screen_LevelFailed: return "Screen_LevelFailed";
        case eMenuScreens::Screen_LevelFailedRevive: return "Screen_LevelFailedRevive";
        case eMenuScreens::Screen_LevelCompleted: return "Screen_LevelCompleted";
        case eMenuScreens::Screen_Settings: return "Screen_Settings";
        case eMenuScreens::Screen_InGame: return "Screen_InGame";
        case eMenuScreens::Screen_Shop: return "Screen_Shop";
    }
    return "";
}

}  // namespace CopperleafSDK
