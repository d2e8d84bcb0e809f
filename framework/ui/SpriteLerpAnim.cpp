/*
 * Flies a sprite with two tweens side by side, one on its world position and one on its size,
 * which share a duration and an ease and so finish together. The longer Animate copies the start
 * rectangle and hands over to the shorter one. Both tweens carry an id made from the sprite, by
 * which StopTweens finds them.
 */
#include "framework/ui/SpriteLerpAnim.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TweenData.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UITweens.h"

namespace CopperleafSDK {

void SpriteLerpAnim::OnDisable() { StopTweens(); }

void SpriteLerpAnim::StopTweens() { platform::TweenManager::Of(scene()).Kill(platform::TweenId(*this)); }

void SpriteLerpAnim::CopyTarget(engine::RectTransform* i_OriginalNode) {
    engine::RectTransform* own = rectNode.Get();
    // With no start rectangle the sprite keeps its pose and flies from where it is.
    if (!i_OriginalNode || !own) return;
    own->SetSize(i_OriginalNode->Size());
    transform().SetLocalScale(i_OriginalNode->transform().LocalScale());
    transform().SetPosition(i_OriginalNode->transform().Position());
}

void SpriteLerpAnim::Animate(engine::RectTransform* i_OriginalNode, engine::RectTransform* i_TargetNode,
                             const TweenData& i_Data, ArrivalCallback i_Callback) {
    CopyTarget(i_OriginalNode);
    Animate(i_TargetNode, i_Data, std::move(i_Callback));
}

void SpriteLerpAnim::Animate(engine::RectTransform* i_TargetNode, const TweenData& i_Data, ArrivalCallback i_Callback) {
    engine::RectTransform* own = rectNode.Get();
    // Nothing starts here and the callback is dropped, so a caller that waits for it must check
    // the target first, as HUDManagerBase::Launch does.
    if (!i_TargetNode || !own) return;
    const platform::TweenId tag(*this);
    engine::Ref<SpriteLerpAnim> self(this);
    // The target's position is read once, so the sprite does not follow a target that moves during
    // the flight.
    platform::MoveTo(transform(), i_TargetNode->transform().Position(), i_Data.Duration)
        .SetEase(i_Data.Ease)
        .SetId(tag)
        .OnComplete([self, callback = std::move(i_Callback)] {
            if (SpriteLerpAnim* arrived = self.Get(); arrived && callback) callback(arrived);
        });
    const engine::Vector3 targetScale = i_TargetNode->transform().LocalScale();
    // The target's scale is folded into the size, as the sprite's own scale is not tweened: 100 x
    // 50 at scale 0.5 gives 50 x 25.
    const engine::Vector2 size = i_TargetNode->Size() * engine::Vector2(targetScale.x, targetScale.y);
    platform::SizeTo(*own, size, i_Data.Duration).SetEase(i_Data.Ease).SetId(tag);
}

}  // namespace CopperleafSDK
