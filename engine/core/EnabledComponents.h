#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

#include <memory>
#include <vector>

namespace engine {

// The enabled components of one kind in one scene, in the order they were enabled, for lookups
// such as EventSystem::Current. Each scene keeps its own list, so nothing of one scene shows in
// another, and the list goes with its scene.
template <class T>
class EnabledComponents final : public SceneSystem {
public:
    // The scene's list, made on first use.
    static EnabledComponents& Of(Scene& scene) {
        if (EnabledComponents* list = scene.FindOwnedSystem<EnabledComponents>()) return *list;
        return static_cast<EnabledComponents&>(scene.AdoptSystem(std::make_unique<EnabledComponents>()));
    }
    // None when no component of the kind was ever enabled in the scene.
    static EnabledComponents* Find(const Scene& scene) { return scene.FindOwnedSystem<EnabledComponents>(); }

    void Add(T* component) { m_Components.push_back(component); }
    void Remove(T* component) { std::erase(m_Components, component); }
    const std::vector<T*>& All() const { return m_Components; }

private:
    std::vector<T*> m_Components;
};

}  // namespace engine
