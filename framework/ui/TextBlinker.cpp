/*
 * Tweens a label's colour to Final, with ResetValues putting Initial back. Waking applies Initial
 * too, so the label's own colour is replaced before any start.
 */
#include "framework/ui/TextBlinker.h"

#include "engine/ui/Text.h"
#include "platform/tween/UITweens.h"

namespace CopperleafSDK {

// Gives null when neither label is set, which both callers check.
engine::Text* TextBlinker::Label() const { return Text ? Text.Get() : TextTMP.Get(); }

void TextBlinker::Awake() {
    AnimatorBase::Awake();
    ResetValues();
}

void TextBlinker::ResetValues() {
    AnimatorBase::ResetValues();
    if (engine::Text* label = Label()) label->SetColor(Initial);
}

void TextBlinker::StartAnimation() {
    AnimatorBase::StartAnimation();
    engine::Text* label = Label();
    if (!label) return;
    platform::Tween tween = platform::ColorTo(*label, Final, Duration);
    tween.SetEase(Ease).SetLoops(LoopCount, LoopType);
    Keep(tween);
}

}  // namespace CopperleafSDK
