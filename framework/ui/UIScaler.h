#pragma once

#include "engine/core/Math.h"
#include "framework/ui/AnimatorBase.h"

namespace CopperleafSDK {

// Scales its object to FinalScale (from InitialScale when SetInitialScaleStart); the money
// display's icon pop.
class UIScaler : public AnimatorBase {
public:
    engine::Vector3 FinalScale{1.0f};
    bool SetInitialScaleStart = false;
    engine::Vector3 InitialScale{1.0f};

    void ResetValues() override;
    void StartAnimation() override;

protected:
    void Awake() override;

    engine::Vector3 m_InitialScale{1.0f};
};

}  // namespace CopperleafSDK
