#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;

// Which of the frame's hooks a component's class replaces: the scene walks a component only in
// the phases it has a hook for.
struct ComponentHooks {
    bool Start = true;
    bool FixedUpdate = true;
    bool Update = true;
    bool LateUpdate = true;
    bool Any() const { return Start || FixedUpdate || Update || LateUpdate; }
};

// A behaviour attached to a scene object. The scene calls the hooks; see ARCHITECTURE.md for the
// lifecycle: Awake and OnEnable on activation, Start before the first update, OnDisable on
// deactivation, OnDestroy at the end of the frame in which the component or its object was destroyed.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_MarkedForDestroy; }

    // Lower runs earlier in every hook; ties run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    std::string ToString() const override;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics callbacks, delivered after each physics step.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

private:
    friend class GameObject;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStartIfNeeded();

    // Read from the class AddComponent was given. `&T::Update` names Component's own hook exactly
    // when no class between T and Component declares one; a hook a class declares private or
    // protected cannot be named from here at all, which also means it is replaced.
    template <typename T>
    static constexpr ComponentHooks HooksOf() {
        using Hook = void (Component::*)();
        return ComponentHooks{
            !requires { requires std::is_same_v<decltype(&T::Start), Hook>; },
            !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; },
            !requires { requires std::is_same_v<decltype(&T::Update), Hook>; },
            !requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; },
        };
    }

    GameObject* m_GameObject = nullptr;
    std::uint64_t m_Sequence = 0;
    int m_Order = 0;
    ComponentHooks m_Hooks;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
    bool m_MarkedForDestroy = false;
    bool m_Parked = false;  // out of the scene's phase lists while switched off
};

}  // namespace engine
