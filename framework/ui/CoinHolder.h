#pragma once

#include "framework/ui/MoneyContainerBase.h"

namespace CopperleafSDK {

// A money display that shows whatever amount it is given (a reward on offer).
class CoinHolder : public MoneyContainerBase {};

}  // namespace CopperleafSDK
