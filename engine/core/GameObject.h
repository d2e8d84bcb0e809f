#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A node of the scene: name, tag, layer, the active switch, its components and its transform.
// Made by `Scene::CreateGameObject` or `Scene::Instantiate`; the scene owns it.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *m_Scene; }
    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_MarkedForDestroy; }

    // Adding to an active object runs Awake, then OnEnable, before returning.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static constexpr ComponentHooks hooks = Component::HooksOf<T>();
        raw->Component::m_Hooks = hooks;
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (component->m_MarkedForDestroy) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_Components) {
            if (component->m_MarkedForDestroy) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
        }
        return result;
    }

    // Depth first from this object; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : m_Transform.Children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    // The same components, in the same order, handed to `visit` without building a list. The
    // visitor must not add, remove or reparent objects below this one.
    template <typename T, typename Visitor>
    void ForEachComponentInChildren(Visitor&& visit, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (const auto& component : m_Components) {
            if (component->m_MarkedForDestroy) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) visit(*typed);
        }
        for (Transform* child : m_Transform.Children()) {
            child->gameObject().ForEachComponentInChildren<T>(visit, includeInactive);
        }
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &m_Transform; t; t = t->Parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    // Counts every component added to or taken off any object (marked for destruction included),
    // so that a cached look-up of components knows when to look again.
    static std::uint64_t ComponentChanges() { return EngineContext::Current().Changes.Components; }

protected:
    const char* TypeLabel() const override { return "GameObject"; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        ForEachComponentInChildren<T>([&out](T& component) { out.push_back(&component); }, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    bool ParentActive() const;
    // Recomputes the cached hierarchy state and runs the hooks of what changed, below included.
    void RefreshActive();
    void CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed);
    void RunActivationHooks();

    Scene* m_Scene;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Suspended = false;  // being built by Instantiate: no hooks until it is complete
    bool m_MarkedForDestroy = false;
};

}  // namespace engine
