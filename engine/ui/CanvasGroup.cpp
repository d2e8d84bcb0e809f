#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <typename Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (group->Enabled()) visit(*group);
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&interactable](const CanvasGroup& group) { interactable = interactable && group.Interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&blocks](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts; });
    return blocks;
}

}  // namespace engine
