/*
 * Makes GameConfig a singleton asset through a base class.
 */
#pragma once

#include "framework/core/SingletonConfigAsset.h"

namespace CopperleafSDK {

// A forward declaration is enough here and avoids an include cycle, since GameConfig derives from
// the base below.
class GameConfig;

class GameConfigBase : public SingletonConfigAsset<GameConfig> {};

}  // namespace CopperleafSDK
