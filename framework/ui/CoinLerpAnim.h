#pragma once

#include "framework/core/CoinLerpAnimData.h"
#include "framework/ui/SpriteLerpAnim.h"

namespace CopperleafSDK {

// The flying coin: it grows, drifts by an offset, resizes, then flies to its target.
class CoinLerpAnim : public SpriteLerpAnim {
public:
    using SpriteLerpAnim::Animate;

    void Animate(engine::RectTransform* i_OriginalNode, engine::RectTransform* i_TargetNode,
                 const CoinLerpAnimData& i_LerpData, ArrivalCallback i_Callback);
    void Animate(engine::RectTransform* i_TargetNode, const CoinLerpAnimData& i_LerpData, ArrivalCallback i_Callback);

    void InitialScale();
    void MoveOffset();
    void FinalScale();

protected:
    CoinLerpAnimData m_LerpData;
    engine::Ref<engine::RectTransform> m_TargetNode;
    ArrivalCallback m_Callback;

private:
    // Resizes to a square of this side, then runs the next phase.
    void SizeTo(float i_Side, float i_Duration, platform::Ease i_Ease, void (CoinLerpAnim::*i_Next)());
    void FlyToTarget();
};

}  // namespace CopperleafSDK
