#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace CopperleafSDK {

// An entrance played on every activation: from an offset position, an added turn and a start
// scale back to where the object rests, on each channel that is switched on.
class TweenPRS : public engine::Component {
public:
    bool DoPosition = true;
    bool DoRotation = false;
    bool DoScale = false;
    float Durration = 0.5f;
    engine::Vector3 TargetPosition{0.0f};
    engine::Vector3 TargetEuler{0.0f};
    engine::Vector3 TargetScale{1.0f};
    int Loops = -1;
    platform::LoopType LoopType = platform::LoopType::Restart;
    platform::Ease EaseType = platform::Ease::OutQuad;
    float Delay = 0.0f;

    void TweenIt();

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 m_InitialPosition{0.0f};
    engine::Vector3 m_InitialScale{1.0f};
};

}  // namespace CopperleafSDK
