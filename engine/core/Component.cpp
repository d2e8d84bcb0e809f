/*
 * Turns changes of a component's enabled state into lifecycle hooks and passes its coroutines to
 * the scene's routines. Flags record which hooks have run, so Awake and Start run at most once and
 * OnEnable alternates with OnDisable however often the Run methods are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return m_GameObject->transform(); }
Scene& Component::scene() const { return m_GameObject->scene(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On an inactive or unattached component only the flag changes; no hook runs here.
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy()) return;
    if (enabled) {
        m_GameObject->scene().ReturnToPhases(*this);
        RunAwake();
        RunEnable();
    } else {
        m_GameObject->scene().LeavePhases(*this);
        RunDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object's activity counts: a disabled component on an active object can still start
    // one.
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '{}' is inactive!",
                   m_GameObject ? m_GameObject->Name() : std::string());
        return {};
    }
    return scene().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (handle) scene().Routines().Stop(handle);
}

void Component::StopAllCoroutines() { scene().Routines().StopAll(*this); }

std::string Component::ToString() const {
    return (m_GameObject ? m_GameObject->Name() : Name()) + " (Component)";
}

void Component::RunAwake() {
    // Set before the hook runs, so a nested call from Awake returns at once.
    if (m_Awoken) return;
    m_Awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (m_EnableCalled || m_MarkedForDestroy || m_GameObject->IsDestroyed()) return;
    m_EnableCalled = true;
    OnEnable();
}

void Component::RunDisable() {
    // Without an earlier OnEnable there is nothing to undo, so OnDisable is skipped.
    if (!m_EnableCalled) return;
    m_EnableCalled = false;
    OnDisable();
}

void Component::RunStartIfNeeded() {
    if (m_Started) return;
    m_Started = true;
    Start();
}

}  // namespace engine
