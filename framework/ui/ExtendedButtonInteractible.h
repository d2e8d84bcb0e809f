#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CopperleafSDK {

// Two colours for a single graphic: one while interactable, one (grey) while not.
class ExtendedButtonInteractible : public engine::Component {
public:
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_TextTMP;
    engine::Ref<engine::Text> m_Text;
    engine::Color m_InteractibleColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_NonInteractibleColor{0.5f, 0.5f, 0.5f, 1.0f};

    void SetInteractable(bool i_Interactable = true);
    // Takes the labels and the image on this object; the interactable colour is the image's
    // when there is one, else a label's.
    void SetRefs();
};

}  // namespace CopperleafSDK
