#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// A pressable control: while a pointer holds it, its target graphic takes the pressed tint, and
// while a mouse hovers over it the highlighted one; a press and release on it raise OnClick,
// unless it is not interactable (then it shows the disabled tint and raises nothing). A change of
// tint fades over Colors.FadeDuration of real time; activation shows the tint at once. It takes no drags, so a drag that starts on it goes to the
// nearest object above it that takes drags.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    Event<> OnClick;
    ColorBlock Colors;

    bool Interactable() const { return m_Interactable; }
    virtual void SetInteractable(bool interactable);
    // Interactable, and under no canvas group that turns input off.
    bool IsInteractable() const;

    // The graphic the tints go to; the first graphic on the button's object unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State CurrentState() const;
    // A mouse over it, not pressed; shows only in the normal state.
    bool IsHovered() const { return m_Hovered; }
    // The tint the target graphic is fading toward (it shows there once the fade ends).
    const Color& TargetTint() const { return m_TargetTint; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeLabel() const override { return "Button"; }
    // Starts the target graphic's fade toward the tint of the current state; `instant` shows it now.
    void ApplyTint(bool instant = false);

private:
    Ref<Graphic> m_TargetGraphic;
    int m_PressCount = 0;  // pointers holding it
    bool m_Hovered = false;
    Color m_FadeFrom{1.0f};
    Color m_TargetTint{1.0f};
    float m_FadeElapsed = 0.0f;
    bool m_Fading = false;
    bool m_Interactable = true;
    bool m_LastGroupInteractable = true;
    // Read every frame: the groups above are found once per change of the hierarchy.
    mutable CanvasGroupChain m_GroupsAbove;
};

}  // namespace engine
