#include "engine/core/GameObject.h"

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
    m_Scene->Register(*raw);
    if (!m_ActiveInHierarchy) return;
    raw->RunAwake();
    if (raw->m_Enabled && m_ActiveInHierarchy) raw->RunEnable();
}

void GameObject::RefreshActive() {
    const bool active = m_ActiveSelf && !m_Suspended && ParentActive();
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    // Hooks may add components or change the hierarchy: walk by index and re-check.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (active) {
            if (!m_ActiveInHierarchy) break;
            component.RunAwake();
            if (component.m_Enabled && m_ActiveInHierarchy) component.RunEnable();
        } else {
            if (m_ActiveInHierarchy) break;
            component.RunDisable();
            m_Scene->Routines().StopAll(component);
        }
    }
    if (m_ActiveInHierarchy != active) return;  // a hook flipped us back and refreshed below already
    const std::vector<Transform*> children = m_Transform.Children();
    for (Transform* child : children) {
        if (child->Parent() == &m_Transform) child->gameObject().RefreshActive();
    }
}

}  // namespace engine
