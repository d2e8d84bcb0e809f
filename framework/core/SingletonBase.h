#pragma once

#include "engine/core/Component.h"

namespace CopperleafSDK {

// The scene-component root of every single-instance manager.
template <typename T>
class SingletonBase : public engine::Component {
protected:
    void Awake() override {}
};

}  // namespace CopperleafSDK
