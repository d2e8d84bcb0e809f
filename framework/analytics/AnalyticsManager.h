#pragma once

#include "framework/analytics/AnalyticsManagerBase.h"

namespace CopperleafSDK {

// The game's analytics manager; the framework's behaviour unchanged.
class AnalyticsManager : public AnalyticsManagerBase {};

}  // namespace CopperleafSDK
