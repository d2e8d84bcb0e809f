#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace CopperleafSDK {

// Turns its object for ever about its own axes: RotationVector x Speed degrees a second.
class SimpleRotatorV2 : public engine::Component {
public:
    float Speed = 0.0f;
    engine::Vector3 RotationVector{0.0f, 1.0f, 0.0f};

protected:
    void Update() override;
};

}  // namespace CopperleafSDK
