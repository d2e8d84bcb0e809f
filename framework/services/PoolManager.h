/*
 * Gives PoolManagerBase the concrete type its Singleton base is parameterised with.
 */
#pragma once

#include "framework/services/PoolManagerBase.h"

namespace CopperleafSDK {

class PoolManager : public PoolManagerBase {};

}  // namespace CopperleafSDK
