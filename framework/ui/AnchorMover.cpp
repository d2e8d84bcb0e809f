/*
 * Tweens a UI element from its captured rest place to FinalPosition. The base class decides when
 * to reset and start; this class captures the rest place, restores it and builds the tween, which
 * it hands to Keep so that the base can stop it later.
 */
#include "framework/ui/AnchorMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/UITweens.h"

namespace CopperleafSDK {

void AnchorMover::Init() {
    // A second capture could take a place halfway through a move as the rest place.
    if (m_WasInit) return;
    m_WasInit = true;
    m_rectNode = gameObject().GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = m_rectNode.Get()) {
        // The anchored position has only x and y, so z is taken from the transform, and
        // ResetValues puts it back there too.
        m_InitialPosition = engine::Vector3(rect->AnchoredPosition(), transform().LocalPosition().z);
    }
}

void AnchorMover::Awake() {
    AnimatorBase::Awake();
    Init();
}

void AnchorMover::ResetValues() {
    AnimatorBase::ResetValues();
    Init();
    if (engine::RectTransform* rect = m_rectNode.Get()) {
        rect->SetAnchoredPosition(engine::Vector2(m_InitialPosition));
        engine::Vector3 local = transform().LocalPosition();
        local.z = m_InitialPosition.z;
        transform().SetLocalPosition(local);
    }
}

void AnchorMover::StartAnimation() {
    AnimatorBase::StartAnimation();
    // The base call above jumps a running tween to its end, so the element must be put back at
    // rest before the new tween is built.
    ResetValues();
    engine::RectTransform* rect = m_rectNode.Get();
    if (!rect) return;
    platform::Tween tween = platform::AnchoredMoveTo(*rect, engine::Vector2(FinalPosition), Duration);
    tween.SetEase(Ease).SetRelative(IsRelative).SetLoops(LoopCount, LoopType);
    Keep(tween);
}

}  // namespace CopperleafSDK
