/*
 * Switches a label and an image between two fixed colours. SetRefs finds the components on this
 * object and takes their present colour as the interactable one; SetInteractable then paints
 * whichever references are set.
 */
#include "framework/ui/ExtendedButtonInteractible.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CopperleafSDK {

// Changes colours only; whether clicks are accepted is not touched here.
void ExtendedButtonInteractible::SetInteractable(bool i_Interactable) {
    const engine::Color& color = i_Interactable ? m_InteractibleColor : m_NonInteractibleColor;
    if (engine::Text* text = m_TextTMP.Get()) text->SetColor(color);
    if (engine::Image* image = m_Image.Get()) image->SetColor(color);
    if (engine::Text* text = m_Text.Get()) text->SetColor(color);
}

void ExtendedButtonInteractible::SetRefs() {
    // The engine has one kind of label, taken as the rich one.
    m_TextTMP = gameObject().GetComponent<engine::Text>();
    m_Image = gameObject().GetComponent<engine::Image>();
    if (const engine::Text* text = m_TextTMP.Get()) m_InteractibleColor = text->GetColor();
    // Comes after the label, so on an object with both the image's colour wins and is later
    // painted on the label too.
    if (const engine::Image* image = m_Image.Get()) m_InteractibleColor = image->GetColor();
}

}  // namespace CopperleafSDK
