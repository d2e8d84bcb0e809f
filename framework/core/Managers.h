/*
 * The concrete type that ManagersBase registers as its single instance.
 */
#pragma once

#include "framework/core/ManagersBase.h"

namespace CopperleafSDK {

class Managers : public ManagersBase {};

}  // namespace CopperleafSDK
