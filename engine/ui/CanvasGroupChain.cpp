/*
 * Answers whether input is on from a cached list of groups. The cache is not told which object it
 * was built for, so one chain must serve one object.
 */
#include "engine/ui/CanvasGroupChain.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroupChain::InteractableAt(const GameObject& object) {
    const std::vector<const CanvasGroup*>& groups = m_Groups.Get([&object](std::vector<const CanvasGroup*>& found) {
        found.clear();
        CanvasGroup::ForEachGroupUp(object, [&found](const CanvasGroup& group) { found.push_back(&group); });
    });
    for (const CanvasGroup* group : groups) {
        if (group->Enabled() && !group->Interactable) return false;
    }
    return true;
}

}  // namespace engine
