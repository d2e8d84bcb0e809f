/*
 * Folds the groups from an object up to its root into one answer: alphas multiply, so 0.5 under
 * 0.5 gives 0.25, while a single enabled group set to false settles either switch. With no enabled
 * group the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&alpha](const CanvasGroup& group) {
        if (group.Enabled()) alpha *= group.Alpha;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&interactable](const CanvasGroup& group) {
        if (group.Enabled()) interactable = interactable && group.Interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&blocks](const CanvasGroup& group) {
        if (group.Enabled()) blocks = blocks && group.BlocksRaycasts;
    });
    return blocks;
}

}  // namespace engine
