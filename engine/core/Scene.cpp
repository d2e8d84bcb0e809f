/*
 * Owns a scene's objects and drives their components through start, fixed update, update and late
 * update. Creating an object links it into the transform tree; destroying one only marks and
 * queues it, and the teardown waits for FlushDestroyed. Components with hooks sit in phase lists
 * sorted by execution order, then by registration. RunPhase walks those lists while hooks may add,
 * remove or toggle components, so most changes are held back during a walk and settled by
 * TidyPhases when the outermost walk ends. Components that cannot run are parked outside the lists
 * until ReturnToPhases.
 */
#include "engine/core/Scene.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Templates.h"

#include <algorithm>

namespace engine {
namespace {
Scene*& g_Active = EngineContext::Current().ActiveScene;
}

Scene::Scene() {
    if (!g_Active) g_Active = this;
}

Scene::~Scene() {
    // Objects go first, so their OnDestroy hooks run while the owned systems still exist.
    Clear();
    m_Routines.Clear();
    m_Systems.clear();
    // Last made, first gone: a later system may lean on an earlier one.
    while (!m_OwnedSystems.empty()) {
        // Moved out of the list before it is destroyed, so that m_OwnedSystems no longer holds it
        // while its destructor runs.
        std::unique_ptr<SceneSystem> last = std::move(m_OwnedSystems.back());
        m_OwnedSystems.pop_back();
        m_OwnedSystemFinds.clear();
        last.reset();
    }
    if (g_Active == this) g_Active = nullptr;
}

Scene* Scene::Active() { return g_Active; }
void Scene::MakeActive() { g_Active = this; }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    m_Objects.push_back(std::move(object));
    ++m_ObjectsCreated;
    raw->m_Transform.m_Parent = parent;
    (parent ? parent->m_Children : m_Roots).push_back(&raw->m_Transform);
    raw->RefreshActive();
    return raw;
}

// The new object takes the template's name. An unknown name is logged and gives null, so callers
// must check the result.
GameObject* Scene::Instantiate(const std::string& templateName, Transform* parent) {
    const Templates::Factory* factory = Templates::Find(templateName);
    if (!factory) {
        Log::Error("[Scene] There is no template named '{}'", templateName);
        return nullptr;
    }
    return Build(templateName, *factory, parent);
}

GameObject* Scene::Build(std::string name, const std::function<void(GameObject&)>& build, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // Stays suspended while the builder adds components and children; the single RefreshActive
    // after it then works on the finished object.
    raw->m_Suspended = true;
    m_Objects.push_back(std::move(object));
    ++m_ObjectsCreated;
    raw->m_Transform.m_Parent = parent;
    (parent ? parent->m_Children : m_Roots).push_back(&raw->m_Transform);
    build(*raw);
    raw->m_Suspended = false;
    raw->RefreshActive();
    return raw;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->m_MarkedForDestroy) return;
    // Mark the whole subtree so that look-ups skip it for the rest of the frame.
    std::vector<Transform*> stack{&object->m_Transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().m_MarkedForDestroy = true;
        for (Transform* child : t->m_Children) stack.push_back(child);
    }
    // Only the top of the subtree is queued, since DestroyNow reaches the children itself. A child
    // destroyed earlier has its own place in the queue and leaves its parent's list before the
    // parent is torn down.
    m_PendingObjects.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->m_MarkedForDestroy) return;
    component->m_MarkedForDestroy = true;
    ++EngineContext::Current().Changes.Components;
    m_PendingComponents.push_back(component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more: keep going until nothing is pending.
    while (!m_PendingObjects.empty() || !m_PendingComponents.empty()) {
        std::vector<Component*> components;
        components.swap(m_PendingComponents);
        for (Component* component : components) {
            // A component whose object is marked too is left to DestroyNow, which tears down all
            // of that object's components together.
            if (!component->m_GameObject->m_MarkedForDestroy) DestroyComponentNow(*component);
        }
        std::vector<GameObject*> objects;
        objects.swap(m_PendingObjects);
        for (GameObject* object : objects) DestroyNow(*object);
        m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(),
                                       [](const std::unique_ptr<GameObject>& o) { return o->m_MarkedForDestroy; }),
                        m_Objects.end());
    }
}

// Switches the component off and stops its routines before OnDestroy, which runs only if the
// component was ever awoken. The erase from the object's list frees it, so the reference must not
// be used after that.
void Scene::DestroyComponentNow(Component& component) {
    component.RunDisable();
    m_Routines.StopAll(component);
    if (component.m_Awoken) component.OnDestroy();
    Unregister(component);
    auto& list = component.m_GameObject->m_Components;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<Component>& c) { return c.get() == &component; }),
               list.end());
    ++EngineContext::Current().Changes.Components;
}

void Scene::DestroyNow(GameObject& object) {
    // Children first, so a parent's OnDestroy still sees a whole object above it.
    const std::vector<Transform*> children = object.m_Transform.m_Children;
    for (Transform* child : children) DestroyNow(child->gameObject());
    ++EngineContext::Current().Changes.Components;
    // Two passes: every component is marked, disabled and without routines before the first
    // OnDestroy runs, so no hook meets a sibling that is still active.
    for (auto& component : object.m_Components) {
        component->m_MarkedForDestroy = true;
        component->RunDisable();
        m_Routines.StopAll(*component);
    }
    for (auto& component : object.m_Components) {
        if (component->m_Awoken) component->OnDestroy();
        Unregister(*component);
    }
    object.m_ActiveInHierarchy = false;
    auto& siblings = object.m_Transform.SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.m_Transform), siblings.end());
    object.m_Transform.m_Parent = nullptr;
    ++EngineContext::Current().Changes.Parents;
    object.m_Transform.MarkMoved();
}

// Searches in creation order and returns the first match. Inactive objects are found as well;
// those marked for destruction are not.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : m_Objects) {
        if (!object->m_MarkedForDestroy && object->Name() == name) return object.get();
    }
    return nullptr;
}

void Scene::AddSystem(SceneSystem* system) {
    if (std::find(m_Systems.begin(), m_Systems.end(), system) == m_Systems.end()) m_Systems.push_back(system);
}

void Scene::RemoveSystem(SceneSystem* system) {
    m_Systems.erase(std::remove(m_Systems.begin(), m_Systems.end(), system), m_Systems.end());
}

SceneSystem& Scene::AdoptSystem(std::unique_ptr<SceneSystem> system) {
    SceneSystem& adopted = *system;
    m_OwnedSystems.push_back(std::move(system));
    m_OwnedSystemFinds.clear();
    AddSystem(&adopted);
    return adopted;
}

void Scene::DropSystem(SceneSystem* system) {
    RemoveSystem(system);
    auto it = std::find_if(m_OwnedSystems.begin(), m_OwnedSystems.end(),
                           [&](const std::unique_ptr<SceneSystem>& owned) { return owned.get() == system; });
    if (it == m_OwnedSystems.end()) return;
    // Held in a local so that the system is destroyed on return, after every list has let go of
    // it. A system the scene does not own is only unlisted, by the early return above.
    std::unique_ptr<SceneSystem> dropped = std::move(*it);
    m_OwnedSystems.erase(it);
    m_OwnedSystemFinds.clear();
}

void Scene::AddToPhases(Component& component) {
    const ComponentHooks& hooks = component.m_Hooks;
    // Without a hook of its own a component has nothing to run: walking it would only cost the
    // walks, all the more as most of them (hidden looks, their meshes) sit on inactive objects.
    if (!hooks.Any()) return;
    if (!Runnable(component)) {
        component.m_Parked = true;
        return;
    }
    // A new component enters all four lists even where it has no hook, because whichever phase
    // meets it first must start it. TidyPhases drops the unhooked entries once it has started.
    PhaseEntry entry{&component, component.m_GameObject, component.m_Sequence, component.m_Order, false};
    Append(m_Unstarted, entry);
    entry.Hooked = hooks.FixedUpdate;
    Append(m_FixedUpdaters, entry);
    entry.Hooked = hooks.Update;
    Append(m_Updaters, entry);
    entry.Hooked = hooks.LateUpdate;
    Append(m_LateUpdaters, entry);
}

void Scene::Append(PhaseList& list, const PhaseEntry& entry) {
    // Comparing the order alone is enough here: newcomers are added in registration order, so each
    // belongs after its equals. With orders 0, 0, 5 in the list, a new 0 goes in at index 2.
    const auto position = std::upper_bound(list.begin(), list.end(), entry.Order,
                                           [](int order, const PhaseEntry& e) { return order < e.Order; });
    list.insert(position, entry);
}

bool Scene::Runnable(const Component& component) {
    const GameObject& object = *component.m_GameObject;
    return component.m_Enabled && !component.m_MarkedForDestroy && object.m_ActiveInHierarchy &&
           !object.m_MarkedForDestroy;
}

namespace {
// The sort order of every phase list: (order 0, sequence 7) comes before (0, 9), which comes
// before (5, 1). Sequences are unique, so a pair identifies one component.
bool Before(const auto& a, const auto& b) {
    return a.Order != b.Order ? a.Order < b.Order : a.Sequence < b.Sequence;
}
}  // namespace

// Only notes the component; its entries stay until ParkLeavers. One that is switched off and on
// again before then keeps its place, and being noted twice does no harm.
void Scene::LeavePhases(Component& component) {
    if (component.m_Parked || !component.m_Hooks.Any()) return;
    m_Leavers.push_back(&component);
}

// Acts only on parked components. One that is still listed, or still waiting in m_Arrivals, needs
// no second entry.
void Scene::ReturnToPhases(Component& component) {
    if (!component.m_Parked || !Runnable(component)) return;
    component.m_Parked = false;
    const ComponentHooks& hooks = component.m_Hooks;
    const bool unstarted = !component.m_Started;
    PhaseEntry entry{&component, component.m_GameObject, component.m_Sequence, component.m_Order, false};
    if (unstarted) PutBack(m_Unstarted, entry);
    const std::pair<PhaseList*, bool> phases[] = {
        {&m_FixedUpdaters, hooks.FixedUpdate}, {&m_Updaters, hooks.Update}, {&m_LateUpdaters, hooks.LateUpdate}};
    for (const auto& [list, hooked] : phases) {
        // A started component returns only to the phases it hooks; an unstarted one returns to all
        // of them, as in AddToPhases.
        if (!hooked && !unstarted) continue;
        entry.Hooked = hooked;
        PutBack(*list, entry);
    }
}

void Scene::PutBack(PhaseList& list, const PhaseEntry& entry) {
    const auto position = std::upper_bound(list.begin(), list.end(), entry, Before<PhaseEntry, PhaseEntry>);
    const std::size_t index = static_cast<std::size_t>(position - list.begin());
    list.insert(position, entry);
    // It was in the list when the walk began, so the walk still owes it a visit unless it has passed it.
    for (PhaseWalk* walk : m_Walks) {
        if (walk->List != &list) continue;
        // An insertion at or before the current entry pushes that entry one place on, so the index
        // follows it. At index 3 of 10, inserting at 2 gives index 4 of 11, and nothing is visited
        // twice; inserting at 6 leaves index 3 of 11, and the newcomer still gets its visit.
        if (index <= walk->Index) ++walk->Index;
        ++walk->Count;
    }
}

void Scene::ParkLeavers() {
    for (Component* component : m_Leavers) {
        if (component->m_Parked || Runnable(*component)) continue;
        component->m_Parked = true;
        // Before reads only the order and the sequence, so the key needs no object. The search
        // relies on both staying as they were when the entries were made.
        const PhaseEntry key{component, nullptr, component->m_Sequence, component->m_Order, false};
        for (PhaseList* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_Unstarted}) {
            const auto [first, last] = std::equal_range(list->begin(), list->end(), key, Before<PhaseEntry, PhaseEntry>);
            list->erase(first, last);
        }
    }
    m_Leavers.clear();
}

void Scene::Register(Component& component) {
    component.m_Sequence = m_NextSequence++;
    // The execution order is read once, here; the lists stay sorted by this stored value.
    component.m_Order = component.ExecutionOrder();
    if (m_PhaseDepth > 0) {
        m_Arrivals.push_back(&component);
    } else {
        AddToPhases(component);
    }
}

void Scene::Unregister(Component& component) {
    // Done in either case, since ParkLeavers would otherwise follow a pointer to a deleted
    // component.
    std::erase(m_Leavers, &component);
    if (m_PhaseDepth > 0) {
        std::erase(m_Arrivals, &component);
        for (PhaseList* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_Unstarted}) {
            for (PhaseEntry& entry : *list) {
                // Erasing would shift the entries under a running walk, so the target is only
                // blanked. The entry keeps its own order and sequence, which leaves the list
                // sorted for PutBack.
                if (entry.Target == &component) entry.Target = nullptr;
            }
        }
        m_PhasesUntidy = true;
        return;
    }
    for (PhaseList* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_Unstarted}) {
        std::erase_if(*list, [&](const PhaseEntry& entry) { return entry.Target == &component; });
    }
}

// Runs only when no walk is in progress, so entries may move freely. Arrivals are added before
// leavers are parked; an arrival that cannot run is parked by AddToPhases itself.
void Scene::TidyPhases() {
    if (m_PhasesUntidy) {
        m_PhasesUntidy = false;
        for (PhaseList* list : {&m_FixedUpdaters, &m_Updaters, &m_LateUpdaters, &m_Unstarted}) {
            std::erase_if(*list, [](const PhaseEntry& entry) {
                return !entry.Target || (!entry.Hooked && entry.Target->m_Started);
            });
        }
    }
    for (Component* component : m_Arrivals) AddToPhases(*component);
    m_Arrivals.clear();
    if (!m_Leavers.empty()) ParkLeavers();
}

template <typename Hook>
void Scene::RunPhase(PhaseList& list, Hook hook) {
    // Components added or destroyed by a hook do not disturb the walk: what is added waits for the
    // walk's end, what is destroyed only loses its target, and destruction waits for the end of
    // the frame.
    auto runnable = [](const PhaseEntry& entry) {
        const Component* c = entry.Target;
        return c && entry.Object->m_ActiveInHierarchy && !entry.Object->m_MarkedForDestroy && c->m_Enabled &&
               !c->m_MarkedForDestroy;
    };
    // A component switched on again goes back into the list at once (see PutBack).
    PhaseWalk walk{&list, 0, list.size()};
    // Publishes the local walk so that PutBack can correct its index and count. Walks can nest
    // when a hook runs another phase, and the last one pushed is the first popped.
    m_Walks.push_back(&walk);
    ++m_PhaseDepth;
    for (; walk.Index < walk.Count; ++walk.Index) {
        const PhaseEntry* entry = &list[walk.Index];
        if (!runnable(*entry)) continue;
        if (!entry->Target->m_Started) {
            entry->Target->RunStartIfNeeded();
            m_PhasesUntidy = true;
            // Start may have put components back into this list, moving its storage and the index,
            // so the entry is fetched again. Start may also have disabled or destroyed the
            // component, hence the second check.
            entry = &list[walk.Index];
            if (!runnable(*entry)) continue;
        }
        if (entry->Hooked) hook(*entry->Target);
    }
    m_Walks.pop_back();
    if (--m_PhaseDepth == 0) TidyPhases();
}

void Scene::RunStarts() {
    // The hook is empty because the walk itself does the starting, and entries in this list are
    // never marked as hooked.
    RunPhase(m_Unstarted, [](Component&) {});
}

void Scene::RunFixedUpdate() {
    RunPhase(m_FixedUpdaters, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunPhase(m_Updaters, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPhase(m_LateUpdaters, [](Component& c) { c.LateUpdate(); });
}

void Scene::Clear() {
    // Deals with what is already pending first, then marks every remaining root with its subtree
    // and flushes again. The registered systems are left in place.
    FlushDestroyed();
    const std::vector<Transform*> roots = m_Roots;
    for (Transform* root : roots) Destroy(&root->gameObject());
    FlushDestroyed();
}

}  // namespace engine
