#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace CopperleafSDK {

// Turns its object for ever: m_Axis x m_Speed degrees a second added to its world Euler angles.
class SimpleRotator : public engine::Component {
public:
    engine::Vector3 m_Axis{0.0f, 1.0f, 0.0f};
    float m_Speed = 0.0f;

protected:
    void Update() override;
};

}  // namespace CopperleafSDK
