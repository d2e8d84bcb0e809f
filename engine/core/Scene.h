#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneSystem;

// Owns the scene objects and calls their components' hooks in execution order (ties in creation
// order). Destruction is deferred to the end of the frame. One scene is the active one; the
// framework's single-instance managers search and create there.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();
    void MakeActive();

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Builds a copy of the named template (see Templates). Its hooks run once it is complete, so
    // every Awake sees all of its siblings. Null, with an error line, for an unknown name.
    GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
    // Builds an object with `build`, holding back every hook until it returns.
    GameObject* Build(std::string name, const std::function<void(GameObject&)>& build,
                      Transform* parent = nullptr);

    // Marks for destruction at the end of the frame; OnDisable and OnDestroy run then.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Runs the end-of-frame destruction now (the frame loop's last step).
    void FlushDestroyed();

    template <typename T>
    T* FindFirstObjectOfType() const {
        for (const auto& object : m_Objects) {
            if (!object->ActiveInHierarchy() || object->IsDestroyed()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& object : m_Objects) {
            if ((!includeInactive && !object->ActiveInHierarchy()) || object->IsDestroyed()) continue;
            for (T* found : object->GetComponents<T>()) result.push_back(found);
        }
        return result;
    }

    // The first live object with this name, active or not.
    GameObject* Find(std::string_view name) const;
    const std::vector<Transform*>& Roots() const { return m_Roots; }
    int ObjectCount() const { return static_cast<int>(m_Objects.size()); }
    // Objects created since the scene began: a pool that reuses its objects keeps this still.
    std::uint64_t ObjectsCreated() const { return m_ObjectsCreated; }

    void AddSystem(SceneSystem* system);
    void RemoveSystem(SceneSystem* system);
    const std::vector<SceneSystem*>& Systems() const { return m_Systems; }

    // Systems the scene owns (one physics world, one tween manager...): adopted once, driven like
    // the others, and destroyed after every object when the scene goes.
    SceneSystem& AdoptSystem(std::unique_ptr<SceneSystem> system);
    // Removes and destroys an owned system.
    void DropSystem(SceneSystem* system);
    // Asked every frame (the input, the ads): the answer per type is kept until the owned systems change.
    template <typename T>
    T* FindOwnedSystem() const {
        const void* key = &k_SystemKey<T>;
        for (const auto& [known, found] : m_OwnedSystemFinds) {
            if (known == key) return static_cast<T*>(found);
        }
        T* typed = nullptr;
        for (const auto& system : m_OwnedSystems) {
            if ((typed = dynamic_cast<T*>(system.get()))) break;
        }
        m_OwnedSystemFinds.emplace_back(key, typed);
        return typed;
    }

    RoutineScheduler& Routines() { return m_Routines; }

    // The frame loop's phases.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Destroys every object now (the scene is closing). Hooks still run.
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // A component as a phase walks it, with what the checks read, so that a component with nothing
    // to do costs no trip to its memory.
    struct PhaseEntry {
        Component* Target;  // null once unregistered in the middle of a phase
        GameObject* Object;
        std::uint64_t Sequence;  // with Order, where it goes back when it is switched on again
        int Order;
        bool Hooked;  // its class replaces the phase's hook
    };
    using PhaseList = std::vector<PhaseEntry>;  // execution order, then creation order
    // Where a phase is in its list: an entry put back behind it must not be walked twice.
    struct PhaseWalk {
        PhaseList* List;
        std::size_t Index;
        std::size_t Count;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void AddToPhases(Component& component);
    // A component switched off leaves the phases at the end of the walk (until then the walk
    // skips it); switched on again it goes back at once, where its order and creation put it.
    void LeavePhases(Component& component);
    void ReturnToPhases(Component& component);
    static bool Runnable(const Component& component);
    void PutBack(PhaseList& list, const PhaseEntry& entry);
    void ParkLeavers();
    // After the entries of its execution order: they were all created before it.
    static void Append(PhaseList& list, const PhaseEntry& entry);
    // Drops what was unregistered, and what got started with nothing left to do there.
    void TidyPhases();
    template <typename Hook>
    void RunPhase(PhaseList& list, Hook hook);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);

    std::vector<std::unique_ptr<GameObject>> m_Objects;  // creation order
    std::vector<Transform*> m_Roots;
    // Each phase walks its own list: the enabled components on active objects whose class has that
    // hook, and those still waiting for Start (a started component with Component's empty hook has
    // nothing to do there). Switched-off components are parked outside every list.
    // The lists never change while a phase walks them: what arrives waits in m_Arrivals, what
    // leaves only loses its target.
    PhaseList m_FixedUpdaters;
    PhaseList m_Updaters;
    PhaseList m_LateUpdaters;
    PhaseList m_Unstarted;
    std::vector<Component*> m_Arrivals;
    std::vector<Component*> m_Leavers;
    std::vector<PhaseWalk*> m_Walks;
    int m_PhaseDepth = 0;
    bool m_PhasesUntidy = false;
    std::vector<GameObject*> m_PendingObjects;
    std::vector<Component*> m_PendingComponents;
    std::vector<SceneSystem*> m_Systems;
    std::vector<std::unique_ptr<SceneSystem>> m_OwnedSystems;
    template <typename T>
    static constexpr char k_SystemKey = 0;
    // What FindOwnedSystem answered, by type key (void* of the found T; null for none).
    mutable std::vector<std::pair<const void*, void*>> m_OwnedSystemFinds;
    RoutineScheduler m_Routines;
    std::uint64_t m_NextSequence = 1;
    std::uint64_t m_ObjectsCreated = 0;
};

}  // namespace engine
