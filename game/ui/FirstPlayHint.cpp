/*
 * Shows the how-to-play panel for a limited time on the first level. Enabling decides whether to
 * show it and starts the countdown, Update runs that down and hides the panel, and disabling ends
 * both early.
 */
#include "game/ui/FirstPlayHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/storage/StorageManager.h"

using CopperleafSDK::StorageManager;

bool FirstPlayHint::IsShowing() const {
    const engine::GameObject* panel = m_Panel.Get();
    return panel && panel->ActiveSelf();
}

void FirstPlayHint::OnEnable() {
    const bool first = StorageManager::CurrentLevel() == 0 && !StorageManager::HasSeenPlayHint();
    Show(first);
    m_TimeLeft = first ? k_ShowSeconds : 0.0f;
    // Stored as soon as it shows: a player who quits now has still seen it.
    if (first) StorageManager::SetHasSeenPlayHint(true);
}

void FirstPlayHint::OnDisable() {
    Show(false);
    m_TimeLeft = 0.0f;
}

void FirstPlayHint::Update() {
    // Zero means no countdown is running, so the panel is hidden once and not on every later
    // frame.
    if (m_TimeLeft <= 0.0f) return;
    m_TimeLeft -= engine::Time::UnscaledDeltaTime();
    if (m_TimeLeft <= 0.0f) Show(false);
}

void FirstPlayHint::Show(bool i_Show) {
    engine::GameObject* panel = m_Panel.Get();
    if (panel && panel->ActiveSelf() != i_Show) panel->SetActive(i_Show);
}
