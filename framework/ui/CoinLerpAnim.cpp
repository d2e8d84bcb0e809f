/*
 * Runs a coin through four phases, each started by the completion of the tween before it: resize,
 * drift, resize again, then the flight inherited from SpriteLerpAnim. Animate stores the settings,
 * target and callback in members because the later phases run long after it has returned.
 */
#include "framework/ui/CoinLerpAnim.h"

#include "engine/ui/RectTransform.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/UITweens.h"

namespace CopperleafSDK {

void CoinLerpAnim::Animate(engine::RectTransform* i_OriginalNode, engine::RectTransform* i_TargetNode,
                           const CoinLerpAnimData& i_LerpData, ArrivalCallback i_Callback) {
    // Done before the phases begin, since the drift starts from wherever the coin stands by then.
    CopyTarget(i_OriginalNode);
    Animate(i_TargetNode, i_LerpData, std::move(i_Callback));
}

void CoinLerpAnim::Animate(engine::RectTransform* i_TargetNode, const CoinLerpAnimData& i_LerpData,
                           ArrivalCallback i_Callback) {
    m_LerpData = i_LerpData;
    m_TargetNode = i_TargetNode;
    m_Callback = std::move(i_Callback);
    // Must come after the three assignments: the phases take no arguments and read these members.
    InitialScale();
}

void CoinLerpAnim::InitialScale() {
    SizeTo(m_LerpData.InitialSizeDeltaAmount, m_LerpData.InitialSizeDeltaDuration, m_LerpData.InitialSizeDeltaEase,
           &CoinLerpAnim::MoveOffset);
}

void CoinLerpAnim::MoveOffset() {
    engine::RectTransform* own = rectNode.Get();
    if (!own) return;
    engine::Ref<CoinLerpAnim> self(this);
    // Worked out when the drift starts, not when Animate is called: from (100, 50) with an offset
    // of (20, -10) the coin ends at (120, 40).
    const engine::Vector2 end = own->AnchoredPosition() + engine::Vector2(m_LerpData.MoveOffset.x, m_LerpData.MoveOffset.y);
    platform::AnchoredMoveTo(*own, end, m_LerpData.MoveDuration)
        .SetEase(m_LerpData.MoveEase)
        .SetId(platform::TweenId(*this))
        .OnComplete([self] {
            if (CoinLerpAnim* coin = self.Get()) coin->FinalScale();
        });
}

void CoinLerpAnim::FinalScale() {
    SizeTo(m_LerpData.FinalSizeDeltaAmount, m_LerpData.FinalSizeDeltaDuration, m_LerpData.FinalSizeDeltaEase,
           &CoinLerpAnim::FlyToTarget);
}

// The target is looked up only now, as it may have gone during the earlier phases. The callback is
// handed on here and nowhere else.
void CoinLerpAnim::FlyToTarget() { SpriteLerpAnim::Animate(m_TargetNode.Get(), m_LerpData.FinalAnimData, m_Callback); }

// Both resizes share this code and differ in their settings and in i_Next, the member function
// that carries the chain on.
void CoinLerpAnim::SizeTo(float i_Side, float i_Duration, platform::Ease i_Ease, void (CoinLerpAnim::*i_Next)()) {
    engine::RectTransform* own = rectNode.Get();
    if (!own) return;
    // The completion holds a Ref instead of this, because the coin may be destroyed before the
    // tween ends; Get() then yields null and the chain stops.
    engine::Ref<CoinLerpAnim> self(this);
    platform::SizeTo(*own, engine::Vector2(i_Side), i_Duration)
        .SetEase(i_Ease)
        .SetId(platform::TweenId(*this))
        .OnComplete([self, i_Next] {
            if (CoinLerpAnim* coin = self.Get()) (coin->*i_Next)();
        });
}

}  // namespace CopperleafSDK
