/*
 * Plays each switched-on channel when the element is enabled: the start value is set at once, then
 * tweened to the end value after Delay. The move ends at the anchored position recorded in Awake,
 * so that must run before DoMove. The channels run as separate tweens, and each reports to
 * OnTweenComplete when it finishes.
 */
#include "framework/ui/UITween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UITweens.h"

namespace CopperleafSDK {

void UITween::Awake() {
    m_RectNode = gameObject().GetComponent<engine::RectTransform>();
    m_Image = gameObject().GetComponent<engine::Image>();
    if (const engine::RectTransform* rect = m_RectNode.Get()) {
        // The anchored position has only x and y; the local z fills the third component, and
        // DoMove does not use it.
        m_InitialPosition = engine::Vector3(rect->AnchoredPosition(), transform().LocalPosition().z);
    }
}

void UITween::OnEnable() {
    if (OnEnableSetAsLastSibling) transform().SetAsLastSibling();
    // Done before the new tweens start, so that it clears leftovers and not the ones begun below.
    if (KillOnEnable) platform::KillTweensOf(transform());
    if (!DoOnEnable) return;
    if (DoPosition) DoMove();
    if (DoScale) DoScaleTween();
    if (DoColor) DoColorTween();
}

// The rectangle's tweens are the transform's; a colour tween on the image runs on.
void UITween::OnDisable() {
    platform::KillTweensOf(transform());
    if (engine::RectTransform* rect = m_RectNode.Get()) platform::TweenManager::Of(scene()).KillTweensOf(*rect);
}

void UITween::DoMove() {
    engine::RectTransform* rect = m_RectNode.Get();
    if (!rect) return;
    // Whole screens are added to the rest position: on a screen 1080 wide, a StartPosition x of -1
    // and a rest x of 40 start at -1040.
    const engine::Vector2 start(StartPosition.x * static_cast<float>(engine::Screen::Width()) + m_InitialPosition.x,
                                StartPosition.y * static_cast<float>(engine::Screen::Height()) + m_InitialPosition.y);
    rect->SetAnchoredPosition(start);
    engine::Ref<UITween> self(this);
    platform::AnchoredMoveTo(*rect, engine::Vector2(m_InitialPosition), Durration)
        .SetLoops(Loop, LoopType)
        .SetEase(EaseType)
        .SetDelay(Delay)
        .OnComplete([self] {
            // The Ref is asked for the element only when the tween ends, as it may be gone by
            // then.
            if (UITween* tween = self.Get()) tween->OnTweenComplete();
        });
}

void UITween::DoScaleTween() {
    // Both ends come from the settings, so the object's own scale is overwritten and not
    // remembered.
    transform().SetLocalScale(InitialScale);
    engine::Ref<UITween> self(this);
    platform::ScaleTo(transform(), TargetScale, Durration)
        .SetLoops(Loop, LoopType)
        .SetEase(EaseType)
        .SetDelay(Delay)
        .OnComplete([self] {
            if (UITween* tween = self.Get()) tween->OnTweenComplete();
        });
}

void UITween::DoColorTween() {
    engine::Image* image = m_Image.Get();
    if (!image) return;
    // Set ahead of the tween, so the image already shows StartColor while Delay runs.
    image->SetColor(StartColor);
    engine::Ref<UITween> self(this);
    platform::ColorTo(*image, EndColor, Durration)
        .SetLoops(Loop, LoopType)
        .SetEase(EaseType)
        .SetDelay(Delay)
        .OnComplete([self] {
            if (UITween* tween = self.Get()) tween->OnTweenComplete();
        });
}

void UITween::OnTweenComplete() {
    // Any channel can switch the object off. They share Delay, Durration and Loop, so none is
    // meant to outlast the others.
    if (DisableOnComplete) gameObject().SetActive(false);
}

}  // namespace CopperleafSDK
