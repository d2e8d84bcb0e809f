#pragma once

#include "framework/ads/AdsManagerBase.h"

namespace CopperleafSDK {

// The game's ads manager; the framework's behaviour unchanged.
class AdsManager : public AdsManagerBase {};

}  // namespace CopperleafSDK
