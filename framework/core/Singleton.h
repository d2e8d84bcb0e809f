#pragma once

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "framework/core/ISingelton.h"
#include "framework/core/SingletonBase.h"

namespace CopperleafSDK {

// The single-instance manager base: the first component of T registers itself, a duplicate
// destroys its own object, and `Instance` finds or creates the one instance on demand.
template <typename T>
class Singleton : public SingletonBase<Singleton<T>>, public ISingelton {
public:
    static inline engine::Ref<T> s_Instance;
    bool DontDestroyLoad = false;
    static T* Instance() {
        if (T* registered = s_Instance.Get()) return registered;
        engine::Scene* scene = engine::Scene::Active();
        if (T* found = scene ? scene->template FindFirstObjectOfType<T>() : nullptr) {
            s_Instance = found;
            if (found->IsSingletonLogsEnabled()) {
                engine::Log::Info("[Singleton] Found instance of '{}': {}", engine::FullTypeName<T>(),
                                  found->gameObject().Name());
            }
            return found;
        }
        // While the application shuts down, teardown code reading a manager that is already
        // gone gets nothing instead of a new one.
        if (engine::Application::IsQuitting() && engine::Application::IsPlaying()) {
            engine::Log::Warning("[Singleton] IsQuitting Instance '{}' is null, returning.", engine::FullTypeName<T>());
            return nullptr;
        }
        if (!scene) {
            engine::Log::Error("[Singleton] There is no scene to create '{}' in", engine::FullTypeName<T>());
            return nullptr;
        }
        engine::GameObject* object = scene->CreateGameObject("[Singleton] " + engine::FullTypeName<T>());
        T* created = object->AddComponent<T>();
        if (!s_Instance) s_Instance = created;
        engine::Log::Info("[Singleton] An instance of '{}' was created: {}", engine::FullTypeName<T>(),
                          object->ToString());
        return s_Instance.Get();
    }

    // The registered instance, or null; never searches or creates. For code that has nothing to
    // do without the manager (a test world, teardown) and must not make one.
    static T* Existing() { return s_Instance.Get(); }

    // True when nothing is registered; never searches or creates.
    static bool IsInstanceNull() { return !s_Instance; }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }

protected:
    void Awake() override {
        if (!s_Instance) {
            s_Instance = this->gameObject().template GetComponent<T>();
        } else if (static_cast<Singleton*>(s_Instance.Get()) != this) {
            m_IsDestroyed = true;
            this->scene().Destroy(&this->gameObject());
            return;
        }
        if (DontDestroyLoad && this->transform().Parent()) {
            // There is one scene for the whole run, so surviving a load needs nothing more.
            this->transform().SetParent(nullptr);
        }
        OnCreatedEvent();
    }

    virtual void OnCreatedEvent() {}
    void OnDisable() override {}
    void OnDestroy() override {}

    bool m_IsSingletonLogsEnabled = false;
    bool m_IsDestroyed = false;
};

}  // namespace CopperleafSDK
