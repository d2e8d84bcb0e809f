#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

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
    // Every group on the object and above it, enabled or not, nearest first.
    template <typename Visit>
    static void ForEachGroupUp(const GameObject& object, Visit&& visit);

protected:
    const char* TypeLabel() const override { return "CanvasGroup"; }
};

template <typename Visit>
void CanvasGroup::ForEachGroupUp(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        for (const auto& component : t->gameObject().Components()) {
            if (component->IsDestroyed()) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) visit(*group);
        }
    }
}

}  // namespace engine
