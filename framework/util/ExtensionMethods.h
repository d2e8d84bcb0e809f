#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace CopperleafSDK {

// The small helpers the game's code calls on values it holds.
class ExtensionMethods {
public:
    // Calls an optional callback; an empty one is simply absent.
    template <typename... Params, typename... Args>
    static void InvokeSafe(const std::function<void(Params...)>& i_Action, Args&&... i_Args) {
        if (i_Action) i_Action(std::forward<Args>(i_Args)...);
    }

    // Raises an event that may not be there (a UI element's event, reached through a pointer).
    template <typename... Params, typename... Args>
    static void InvokeSafe(const engine::Event<Params...>* i_Event, Args&&... i_Args) {
        if (i_Event) i_Event->Raise(std::forward<Args>(i_Args)...);
    }

    static engine::Color SetAlpha(engine::Color i_Color, float i_Alpha) {
        i_Color.w = i_Alpha;
        return i_Color;
    }

    template <typename T, typename U>
    static bool Contains(const std::vector<T>& i_Array, const U& i_Item) {
        for (const T& element : i_Array) {
            if (element == i_Item) return true;
        }
        return false;
    }

    // An absent list contains nothing.
    template <typename T, typename U>
    static bool Contains(const std::vector<T>* i_Array, const U& i_Item) {
        return i_Array && Contains(*i_Array, i_Item);
    }

    // Depth first below aParent, inactive objects included; a direct child wins over a deeper
    // one, and among deeper ones the one under the earliest child wins.
    static engine::Transform* FindDeepChild(const engine::Transform* aParent, std::string_view aName);

    // The found object itself (as a GameObject or Transform), else its component of type T.
    // Null, with an error naming the child and the parent, when either is missing.
    template <typename T>
    static T* FindDeepChild(const engine::Transform* aParent, std::string_view aName) {
        engine::Transform* found = FindDeepChild(aParent, aName);
        if (!found) {
            engine::Log::Error("FindDeepChild couldn't find {} in {}", aName,
                               aParent ? aParent->gameObject().ToString() : "a missing parent");
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return found;
        } else if constexpr (std::is_same_v<T, engine::GameObject>) {
            return &found->gameObject();
        } else {
            T* component = found->gameObject().GetComponent<T>();
            if (!component) {
                engine::Log::Error("FindDeepChild found {} in {} but it has no {}", aName,
                                   aParent->gameObject().ToString(), engine::FullTypeName<T>());
            }
            return component;
        }
    }
};

}  // namespace CopperleafSDK
