#pragma once

#include "engine/core/Math.h"
#include "framework/ui/AnimatorBase.h"

namespace CopperleafSDK {

// Turns its object by FinalLocalRotation (Euler degrees) about its own axes.
class Rotator : public AnimatorBase {
public:
    bool IsLocal = false;
    engine::Vector3 FinalLocalRotation{0.0f};

    void ResetValues() override;
    void StartAnimation() override;

protected:
    void Awake() override;

    engine::Quaternion m_InitialRotation = engine::math::Identity();
};

}  // namespace CopperleafSDK
