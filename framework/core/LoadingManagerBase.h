#pragma once

#include "framework/core/LoadingManager.h"
#include "framework/core/Singleton.h"

namespace CopperleafSDK {

// Bound to the same single instance as LoadingManager without being its base; a placeholder.
class LoadingManagerBase : public Singleton<LoadingManager> {};

}  // namespace CopperleafSDK
