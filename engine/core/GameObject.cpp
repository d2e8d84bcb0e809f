#include "engine/core/GameObject.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(std::move(name)), m_Scene(&scene), m_Transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActive();
}

bool GameObject::ParentActive() const {
    const Transform* parent = m_Transform.Parent();
    return parent == nullptr || parent->gameObject().m_ActiveInHierarchy;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(component));
    ++EngineContext::Current().Changes.Components;
    m_Scene->Register(*raw);
    if (!m_ActiveInHierarchy) return;
    raw->RunAwake();
    if (raw->m_Enabled && m_ActiveInHierarchy) raw->RunEnable();
}

void GameObject::RefreshActive() {
    // The whole subtree changes state first and only then do the hooks run, so an OnEnable that
    // looks below itself finds its children already active. The list is one kept for all calls,
    // so that switching effects on and off every frame allocates nothing: a hook that switches
    // more adds its own stretch at the end and takes it off again.
    std::vector<GameObject*>& changed = EngineContext::Current().ActivationScratch;
    const std::size_t first = changed.size();
    CollectActiveChanges(ParentActive(), changed);
    const std::size_t last = changed.size();
    for (std::size_t i = first; i < last; ++i) changed[i]->RunActivationHooks();
    changed.resize(first);
}

void GameObject::CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed) {
    const bool active = m_ActiveSelf && !m_Suspended && parentActive;
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) {
        if (active) {
            m_Scene->ReturnToPhases(*component);
        } else {
            m_Scene->LeavePhases(*component);
        }
    }
    changed.push_back(this);
    for (Transform* child : m_Transform.Children()) child->gameObject().CollectActiveChanges(active, changed);
}

void GameObject::RunActivationHooks() {
    // Hooks may add components or flip objects back: walk by index and re-check each time.
    const bool active = m_ActiveInHierarchy;
    for (std::size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy == active; ++i) {
        Component& component = *m_Components[i];
        if (active) {
            component.RunAwake();
            if (component.m_Enabled && m_ActiveInHierarchy) component.RunEnable();
        } else {
            component.RunDisable();
            m_Scene->Routines().StopAll(component);
        }
    }
}

}  // namespace engine
