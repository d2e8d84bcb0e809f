#pragma once

#include "framework/core/Singleton.h"

namespace CopperleafSDK {

// A placeholder that exists in the scene and reserves the name.
class LoadingManager : public Singleton<LoadingManager> {};

}  // namespace CopperleafSDK
