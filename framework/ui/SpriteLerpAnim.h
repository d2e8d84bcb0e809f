#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace CopperleafSDK {

struct TweenData;

// A UI sprite that flies to a target rectangle, growing or shrinking to the target's size on
// the way. Its tweens are tagged with it, so that hiding it stops them at once.
class SpriteLerpAnim : public engine::Component {
public:
    using ArrivalCallback = std::function<void(SpriteLerpAnim*)>;

    engine::Ref<engine::RectTransform> rectNode;

    // Takes the start rectangle's world position, size and local scale.
    virtual void CopyTarget(engine::RectTransform* i_OriginalNode);
    virtual void Animate(engine::RectTransform* i_OriginalNode, engine::RectTransform* i_TargetNode,
                         const TweenData& i_Data, ArrivalCallback i_Callback);
    // From where it is; the callback runs when it arrives.
    virtual void Animate(engine::RectTransform* i_TargetNode, const TweenData& i_Data, ArrivalCallback i_Callback);

protected:
    void OnEnable() override {}
    void OnDisable() override;
    // Stops every tween tagged with this sprite.
    void StopTweens();
};

}  // namespace CopperleafSDK
