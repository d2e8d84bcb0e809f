#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
class Routine;
class RoutineHandle;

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

    GameObject* m_GameObject = nullptr;
    std::uint64_t m_Sequence = 0;
    int m_Order = 0;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
    bool m_MarkedForDestroy = false;
};

}  // namespace engine
