#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades, and switches off the input of, everything below its object: the alphas of all groups
// above a graphic multiply its colour's alpha; a group that is not interactable (or one above it)
// makes buttons below read as disabled; one that does not block raycasts hides its graphics from
// the pointer.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    // The product of the enabled groups' alphas from this object up.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

protected:
    const char* TypeLabel() const override { return "CanvasGroup"; }
};

}  // namespace engine
