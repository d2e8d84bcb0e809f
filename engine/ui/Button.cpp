/*
 * Turns pointer events and changes of interactability into a tint on the target graphic, and
 * clicks into OnClick. The handlers update the press count or hover flag and call ApplyTint, which
 * picks the tint and starts a fade that Update carries on each frame. Update also polls the canvas
 * groups above, as their changes reach no handler here.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ApplyTint();
}

bool Button::IsInteractable() const { return m_Interactable && m_GroupsAbove.InteractableAt(gameObject()); }

Graphic* Button::TargetGraphic() const {
    if (Graphic* set = m_TargetGraphic.Get()) return set;
    return gameObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old target goes back to a white tint, or it would keep the last state's colour after the
    // button lets go of it.
    if (Graphic* old = TargetGraphic()) old->SetStateTint(Color(1.0f));
    m_TargetGraphic = graphic;
    ApplyTint(true);
}

Button::State Button::CurrentState() const {
    // Disabled wins over a held press, but the count is kept, so a button made interactable again
    // while held shows as pressed.
    if (!IsInteractable()) return State::Disabled;
    return m_PressCount > 0 ? State::Pressed : State::Normal;
}

void Button::ApplyTint(bool instant) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    Color tint = Colors.NormalColor;
    switch (CurrentState()) {
        case State::Normal: tint = m_Hovered ? Colors.HighlightedColor : Colors.NormalColor; break;
        case State::Pressed: tint = Colors.PressedColor; break;
        case State::Disabled: tint = Colors.DisabledColor; break;
    }
    tint *= Colors.ColorMultiplier;
    if (instant || Colors.FadeDuration <= 0.0f) {
        m_TargetTint = tint;
        m_Fading = false;
        graphic->SetStateTint(tint);
        return;
    }
    // Already showing this tint or fading toward it; starting over would reset the elapsed time
    // and drag the fade out.
    if (tint == m_TargetTint && (m_Fading || graphic->StateTint() == tint)) return;
    // Starts from the tint shown now, so a change in the middle of a fade does not jump.
    m_FadeFrom = graphic->StateTint();
    m_TargetTint = tint;
    m_FadeElapsed = 0.0f;
    m_Fading = true;
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    (void)eventData;
    ++m_PressCount;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    (void)eventData;
    // OnDisable zeroes the count, so a release can arrive for a press already forgotten; the count
    // must not go below zero.
    if (m_PressCount > 0) --m_PressCount;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Raise();
}

void Button::OnPointerEnter(const PointerEventData& eventData) {
    (void)eventData;
    m_Hovered = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData& eventData) {
    (void)eventData;
    m_Hovered = false;
    ApplyTint();
}

void Button::OnEnable() {
    // Recorded here so that the first Update does not take the current group state for a change.
    m_LastGroupInteractable = m_GroupsAbove.InteractableAt(gameObject());
    ApplyTint(true);
}

void Button::OnDisable() {
    m_PressCount = 0;
    m_Hovered = false;
    ApplyTint(true);
}

void Button::Update() {
    // A canvas group above may have switched input off or on since the last frame.
    const bool groupInteractable = m_GroupsAbove.InteractableAt(gameObject());
    if (groupInteractable != m_LastGroupInteractable) {
        m_LastGroupInteractable = groupInteractable;
        ApplyTint();
    }
    if (!m_Fading) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) {
        m_Fading = false;
        return;
    }
    // Real time, so that slow motion does not slow a button down.
    m_FadeElapsed += Time::UnscaledDeltaTime();
    // The duration can be set to zero while a fade runs; the fade then ends at once instead of
    // dividing by zero.
    const float t = Colors.FadeDuration > 0.0f ? m_FadeElapsed / Colors.FadeDuration : 1.0f;
    if (t >= 1.0f) {
        graphic->SetStateTint(m_TargetTint);
        m_Fading = false;
    } else {
        graphic->SetStateTint(glm::mix(m_FadeFrom, m_TargetTint, t));
    }
}

}  // namespace engine
