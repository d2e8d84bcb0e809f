/*
 * Gives SoundManagerBase the concrete type its Singleton base is parameterised with.
 */
#pragma once

#include "framework/services/SoundManagerBase.h"

namespace CopperleafSDK {

class SoundManager : public SoundManagerBase {};

}  // namespace CopperleafSDK
