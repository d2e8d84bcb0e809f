#pragma once

#include "engine/core/Component.h"

namespace CopperleafSDK {

// Removes its object m_Delay seconds after it starts (never with a delay of 0 or less); also a
// target for animation events and controls.
class Destroyer : public engine::Component {
public:
    float m_Delay = -1.0f;

    void DestroyGO();
    void DisableGO();

protected:
    void Start() override;
};

}  // namespace CopperleafSDK
