/*
 * Destroys or deactivates the object it sits on, either after a delay counted from Start or
 * directly when DestroyGO or DisableGO is called.
 */
#include "framework/ui/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace CopperleafSDK {

void Destroyer::Start() {
    if (m_Delay <= 0.0f) return;
    // The object may already be gone when the delay runs out, so the callback looks it up again
    // instead of keeping a pointer.
    engine::Ref<engine::GameObject> self(&gameObject());
    platform::TweenManager::Of(scene()).DelayedCall(
        m_Delay,
        [self] {
            if (engine::GameObject* object = self.Get()) object->scene().Destroy(object);
        },
        false);
}

void Destroyer::DestroyGO() { scene().Destroy(&gameObject()); }

void Destroyer::DisableGO() { gameObject().SetActive(false); }

}  // namespace CopperleafSDK
