#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace CopperleafSDK {

// A UI element's entrance, played on every activation: it slides in from StartPosition (in
// screen sizes: (-1, 0) is one screen width to the left), grows from InitialScale and fades
// from StartColor, each when switched on.
class UITween : public engine::Component {
public:
    bool DoOnEnable = true;
    bool KillOnEnable = false;
    bool DisableOnComplete = false;
    bool OnEnableSetAsLastSibling = false;
    bool DoPosition = true;
    bool DoScale = false;
    bool DoColor = false;
    float Delay = 0.0f;
    float Durration = 1.0f;
    int Loop = 1;
    platform::LoopType LoopType = platform::LoopType::Restart;
    platform::Ease EaseType = platform::Ease::OutQuad;
    engine::Vector3 InitialScale{0.1f};
    engine::Vector3 TargetScale{1.0f};
    engine::Vector3 StartPosition{0.0f};
    engine::Color StartColor{1.0f};
    engine::Color EndColor{1.0f};

    void DoMove();
    void DoScaleTween();
    void DoColorTween();
    void OnTweenComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector3 m_InitialPosition{0.0f};
    engine::Ref<engine::RectTransform> m_RectNode;
    engine::Ref<engine::Image> m_Image;
};

}  // namespace CopperleafSDK
