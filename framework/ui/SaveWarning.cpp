/*
 * Polls the preference store each frame and matches the notice to it.
 */
#include "framework/ui/SaveWarning.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace CopperleafSDK {

void SaveWarning::Update() {
    engine::GameObject* notice = m_Notice.Get();
    if (!notice) return;
    const bool unsaved = !engine::PlayerPrefs::Store().SavesEverything();
    // Switches only on a change, not every frame.
    if (notice->ActiveSelf() != unsaved) notice->SetActive(unsaved);
}

}  // namespace CopperleafSDK
