#pragma once

#include "engine/core/HierarchyCache.h"

#include <vector>

namespace engine {

class CanvasGroup;
class GameObject;

// The canvas groups from one object up, nearest first, found again only when the hierarchy
// changes; whether each is enabled and what it switches are read live. For what asks every frame
// (a button watching whether a group above turned its input off).
class CanvasGroupChain {
public:
    bool InteractableAt(const GameObject& object);

private:
    HierarchyCache<std::vector<const CanvasGroup*>> m_Groups;
};

}  // namespace engine
