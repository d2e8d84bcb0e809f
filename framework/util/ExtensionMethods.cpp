/*
 * Searches level by level in two passes: the names of a parent's children are compared before any
 * of them is searched in turn. The starting parent is never itself a match, and a null parent
 * gives null.
 */
#include "framework/util/ExtensionMethods.h"

namespace CopperleafSDK {

engine::Transform* ExtensionMethods::FindDeepChild(const engine::Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    for (engine::Transform* child : aParent->Children()) {
        if (child->gameObject().Name() == aName) return child;
    }
    for (engine::Transform* child : aParent->Children()) {
        if (engine::Transform* found = FindDeepChild(child, aName)) return found;
    }
    return nullptr;
}

}  // namespace CopperleafSDK
