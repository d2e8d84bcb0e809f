#pragma once

#include "framework/core/Singleton.h"

namespace CopperleafSDK {

// A placeholder that exists in the scene and reserves the name.
class UIManager : public Singleton<UIManager> {};

}  // namespace CopperleafSDK
