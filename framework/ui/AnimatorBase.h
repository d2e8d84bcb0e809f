#pragma once

#include "engine/core/Component.h"
#include "framework/core/eExecutionOrderBase.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UpdateType.h"

namespace CopperleafSDK {

// A restartable tween animation a designer attaches to an object: it rests in the state captured
// at creation, starts on activation when PlayOnEnable is set, stops on deactivation and returns
// to rest on every level reset.
class AnimatorBase : public engine::Component {
public:
    platform::Tween Tween;
    bool PlayOnEnable = false;
    bool RandomStartTime = false;
    float StartTime = 0.0f;  // fraction of the first cycle to skip, 0..1
    float Duration = 1.0f;   // seconds of one cycle
    platform::Ease Ease = platform::Ease::Linear;
    bool IsRelative = false;
    platform::UpdateType UpdateType = platform::UpdateType::Normal;
    bool UpdateFrameIndependant = false;
    int LoopCount = 0;  // -1 for ever
    platform::LoopType LoopType = platform::LoopType::Restart;

    virtual void OnGameReset();
    virtual void ResetValues();
    // Subclasses first run this base part, which finishes a running tween.
    virtual void StartAnimation();
    // Jumps a running tween to its end and kills it.
    virtual void StopAnimation();

    int ExecutionOrder() const override { return eExecutionOrderBase::Animator; }

protected:
    void Awake() override;
    void Start() override;
    virtual void SetRestartAction() {}
    void OnEnable() override;
    void OnDisable() override;

    // Keeps the subclass's new tween and skips StartTime of its first cycle.
    void Keep(platform::Tween i_Tween);
};

}  // namespace CopperleafSDK
