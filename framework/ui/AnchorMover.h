#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/AnimatorBase.h"

namespace engine {
class RectTransform;
}

namespace CopperleafSDK {

// Moves a UI element's anchored position to FinalPosition; its rest place is taken once, the
// first time it is created, reset or started.
class AnchorMover : public AnimatorBase {
public:
    engine::Vector3 FinalPosition{0.0f};

    void ResetValues() override;
    void StartAnimation() override;

protected:
    void Awake() override;

    engine::Vector3 m_InitialPosition{0.0f};
    engine::Ref<engine::RectTransform> m_rectNode;
    bool m_WasInit = false;

private:
    void Init();
};

}  // namespace CopperleafSDK
