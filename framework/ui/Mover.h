#pragma once

#include "engine/core/Math.h"
#include "framework/ui/AnimatorBase.h"

namespace CopperleafSDK {

// Moves its object (locally or in the world) to FinalPosition from its rest position.
class Mover : public AnimatorBase {
public:
    bool IsLocal = false;
    engine::Vector3 FinalPosition{0.0f};

    void ResetValues() override;
    void StartAnimation() override;

protected:
    void Awake() override;

    engine::Vector3 m_InitialPosition{0.0f};
};

}  // namespace CopperleafSDK
