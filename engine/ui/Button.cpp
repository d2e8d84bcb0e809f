/*
 * Turns pointer events and the input switches into one tint on the target graphic and a raised
 * OnClick. Handlers and setters change the stored state and then call ApplyTint, which works the
 * state out afresh from the flag, the groups above and the press count. Update polls the groups,
 * because a change in one does not call the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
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
    // The outgoing graphic goes back to white first, or it would keep the pressed or disabled tint
    // after the button has left it.
    if (Graphic* old = TargetGraphic()) old->SetStateTint(Color(1.0f));
    m_TargetGraphic = graphic;
    ApplyTint();
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return m_PressCount > 0 ? State::Pressed : State::Normal;
}

void Button::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    Color tint = Colors.NormalColor;
    switch (CurrentState()) {
        case State::Normal: tint = Colors.NormalColor; break;
        case State::Pressed: tint = Colors.PressedColor; break;
        case State::Disabled: tint = Colors.DisabledColor; break;
    }
    graphic->SetStateTint(tint * Colors.ColorMultiplier);
}

void Button::OnPointerDown(const PointerEventData& eventData) {
    (void)eventData;
    ++m_PressCount;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    (void)eventData;
    // An up can arrive after OnDisable zeroed the count. At -1 the next press would only reach 0
    // and read as Normal.
    if (m_PressCount > 0) --m_PressCount;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Raise();
}

void Button::OnEnable() {
    // Update compares against this, so it must match the state tinted here.
    m_LastGroupInteractable = m_GroupsAbove.InteractableAt(gameObject());
    ApplyTint();
}

void Button::OnDisable() {
    m_PressCount = 0;
    ApplyTint();
}

void Button::Update() {
    // A canvas group above may have switched input off or on since the last frame.
    const bool groupInteractable = m_GroupsAbove.InteractableAt(gameObject());
    if (groupInteractable == m_LastGroupInteractable) return;
    m_LastGroupInteractable = groupInteractable;
    ApplyTint();
}

}  // namespace engine
