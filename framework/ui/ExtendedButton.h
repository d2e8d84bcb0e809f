#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace CopperleafSDK {

struct ButtonJuice;

// A button that squashes when pressed and springs back when let go (tuned by the shared
// HUD.MainButtonJuice), raises press, release and drag events that code subscribes to, and
// dims every graphic on it when disabled. The press feedback and the press and release events
// come whether or not it is interactable; only the click is held back.
class ExtendedButton : public engine::Button,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using PointerEvent = engine::Event<const engine::PointerEventData&>;

    engine::Event<> onDown;
    engine::Event<> onUp;
    PointerEvent OnDownEvent;
    PointerEvent OnUpEvent;
    PointerEvent OnBeginDragEvent;
    PointerEvent OnDragEvent;
    PointerEvent OnEndDragEvent;

    // The button's own graphic, which the colour transition tints; never dimmed here.
    engine::Ref<engine::Image> m_OriginalImage;
    std::vector<engine::Ref<engine::Image>> m_Images;
    std::vector<engine::Ref<engine::Text>> m_Texts;
    std::vector<engine::Ref<engine::Text>> m_TextsTMP;
    // Off: a disabled button does not squash either, so that it does not look as if it worked.
    bool PressFeedbackWhenDisabled = true;

    // The shared press tuning, read anew at every use.
    static const ButtonJuice& BtnJuice();

    // Also dims (or restores) the graphics, always from their stored normal colours.
    void SetInteractable(bool i_Value) override;
    // The press and release animations alone, without events (a game pad standing in).
    void OnPointerDownEffect();
    void OnPointerUpEffect();
    // Remembers the present colours of the graphics as their normal ones.
    void CaptureColors();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

protected:
    platform::Sequence m_BackToNormalSequence;

private:
    // The graphics' normal colours, captured from the editor-set lists above.
    std::vector<engine::Color> m_ImagesOriginalColors;
    std::vector<engine::Color> m_TextsOriginalColors;
    std::vector<engine::Color> m_TextsTMPOriginalColors;
    std::vector<engine::Color> m_TextsTMPOutlineOriginalColors;

    engine::Color Dimmed(const engine::Color& i_Normal, bool i_Interactable) const;
};

}  // namespace CopperleafSDK
