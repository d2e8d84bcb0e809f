#pragma once

#include "engine/core/Component.h"

namespace CopperleafSDK {

// A marker for an editor's grid placement; it does nothing.
class GridPositionHelper : public engine::Component {};

}  // namespace CopperleafSDK
