/*
 * Animates a button's scale on press and release, forwards pointer input as events, and tints its
 * graphics to match the interactable state. Both animations are kept in m_BackToNormalSequence and
 * take their tuning from the game configuration when they start. Tinting works by index:
 * CaptureColors fills one colour list beside each list of graphics, and SetInteractable then
 * derives the shown colours from those lists, so it leaves the listed graphics alone until a
 * capture has been made.
 */
#include "framework/ui/ExtendedButton.h"

#include "engine/core/Transform.h"
#include "framework/core/ButtonJuice.h"
#include "framework/core/GameConfig.h"
#include "framework/services/HapticManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace CopperleafSDK {

namespace {

void Vibrate() {
    // Without a haptic manager the press simply goes without vibration.
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->Haptic(platform::HapticTypes::Selection, false, true);
    }
}

}  // namespace

const ButtonJuice& ExtendedButton::BtnJuice() { return GameConfig::OrDefaults().HUD.MainButtonJuice; }

void ExtendedButton::OnPointerDown(const engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    // The condition holds back only the animation and its vibration; the events below are raised
    // either way, the one with pointer data first.
    if (Interactable() || PressFeedbackWhenDisabled) OnPointerDownEffect();
    OnDownEvent.Raise(eventData);
    onDown.Raise();
}

void ExtendedButton::OnPointerUp(const engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (Interactable() || PressFeedbackWhenDisabled) OnPointerUpEffect();
    OnUpEvent.Raise(eventData);
    onUp.Raise();
}

void ExtendedButton::OnBeginDrag(const engine::PointerEventData& eventData) { OnBeginDragEvent.Raise(eventData); }

void ExtendedButton::OnDrag(const engine::PointerEventData& eventData) { OnDragEvent.Raise(eventData); }

void ExtendedButton::OnEndDrag(const engine::PointerEventData& eventData) { OnEndDragEvent.Raise(eventData); }

// UI feedback runs on real time: slow motion must not make a button sluggish.
void ExtendedButton::OnPointerDownEffect() {
    const ButtonJuice& juice = BtnJuice();
    // The old sequence has to stop before the scale is reset, or it would go on changing the scale
    // against the new squash.
    m_BackToNormalSequence.Kill(false);
    transform().SetLocalScale(engine::Vector3(1.0f));
    platform::Tween squash = platform::ScaleTo(transform(), juice.ScaleDown, juice.DownDurration);
    squash.SetEase(juice.DownEase);
    m_BackToNormalSequence = platform::TweenManager::Of(scene()).CreateSequence();
    m_BackToNormalSequence.Append(squash).SetUpdate(true).SetTarget(transform());
    if (juice.DoVibrateDown) Vibrate();
}

void ExtendedButton::OnPointerUpEffect() {
    const ButtonJuice& juice = BtnJuice();
    // Starts from the full squash even if the press animation was cut short by a quick tap.
    transform().SetLocalScale(engine::Vector3(juice.ScaleDown));
    platform::Tween punch = platform::PunchScale(transform(), engine::Vector3(juice.Strength), juice.UpShakeDurration,
                                                 juice.Vibro, juice.Elasticity);
    platform::Tween settle = platform::ScaleTo(transform(), 1.0f, juice.UpResetDurration);
    settle.SetEase(juice.UpEase);
    m_BackToNormalSequence = platform::TweenManager::Of(scene()).CreateSequence();
    // The punch shakes around the squashed size first; only the settle after it brings the scale
    // back to 1.
    m_BackToNormalSequence.Append(punch).Append(settle).SetUpdate(true).SetTarget(transform());
    if (juice.DoVibrateUp) Vibrate();
}

engine::Color ExtendedButton::Dimmed(const engine::Color& i_Normal, bool i_Interactable) const {
    // A channel of 0.8 with a disabled factor of 0.5 shows as 0.4, and still 0.4 when disabled
    // twice, because i_Normal is the captured colour.
    return i_Interactable ? i_Normal : i_Normal * Colors.DisabledColor;
}

void ExtendedButton::SetInteractable(bool i_Value) {
    Button::SetInteractable(i_Value);
    // Bounded by both lists, so graphics added since the last capture are skipped.
    for (std::size_t k = 0; k < m_Images.size() && k < m_ImagesOriginalColors.size(); ++k) {
        engine::Image* image = m_Images[k].Get();
        if (!image || image == m_OriginalImage.Get()) continue;
        image->SetColor(Dimmed(m_ImagesOriginalColors[k], i_Value));
    }
    for (std::size_t k = 0; k < m_Texts.size() && k < m_TextsOriginalColors.size(); ++k) {
        if (engine::Text* text = m_Texts[k].Get()) text->SetColor(Dimmed(m_TextsOriginalColors[k], i_Value));
    }
    // Bounded by the texts alone, because the face and outline colours are each checked against
    // their own list.
    for (std::size_t k = 0; k < m_TextsTMP.size(); ++k) {
        engine::Text* text = m_TextsTMP[k].Get();
        if (!text) continue;
        if (k < m_TextsTMPOriginalColors.size()) text->SetColor(Dimmed(m_TextsTMPOriginalColors[k], i_Value));
        if (k < m_TextsTMPOutlineOriginalColors.size()) {
            text->OutlineColor = Dimmed(m_TextsTMPOutlineOriginalColors[k], i_Value);
        }
    }
}

// Call this while the graphics show their normal colours; captured while dimmed, the dimmed
// colours would become the ones restored later.
void ExtendedButton::CaptureColors() {
    m_ImagesOriginalColors.clear();
    // An empty reference still stores white, which keeps every later colour at the index of its
    // graphic.
    for (const auto& image : m_Images) m_ImagesOriginalColors.push_back(image ? image->GetColor() : engine::Color(1.0f));
    m_TextsOriginalColors.clear();
    for (const auto& text : m_Texts) m_TextsOriginalColors.push_back(text ? text->GetColor() : engine::Color(1.0f));
    m_TextsTMPOriginalColors.clear();
    m_TextsTMPOutlineOriginalColors.clear();
    for (const auto& text : m_TextsTMP) {
        m_TextsTMPOriginalColors.push_back(text ? text->GetColor() : engine::Color(1.0f));
        m_TextsTMPOutlineOriginalColors.push_back(text ? text->OutlineColor : engine::Color(1.0f));
    }
}

}  // namespace CopperleafSDK
