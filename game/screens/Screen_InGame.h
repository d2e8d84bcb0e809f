#pragma once

#include "framework/menus/MenuScreenBase.h"

// The screen while a level is played.
class Screen_InGame : public CopperleafSDK::MenuScreenBase {};
