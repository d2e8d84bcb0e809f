/*
 * Fills the manager references from the object's own hierarchy. The full manager headers are
 * needed here because ManagersBase.h only forward-declares the types that the component search is
 * instantiated with.
 */
#include "framework/core/ManagersBase.h"

#include "framework/core/Managers.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/services/HapticManager.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"

namespace CopperleafSDK {
namespace {
template <typename T>
void FillIfEmpty(engine::Ref<T>& field, engine::GameObject& root) {
    // Testing the field first keeps a reference assigned by hand, even when another manager of
    // that type sits below.
    if (!field) field = root.GetComponentInChildren<T>(true);
}
}  // namespace

void ManagersBase::Reset() {
    FillIfEmpty(Ads, gameObject());
    FillIfEmpty(Analytics, gameObject());
    FillIfEmpty(Storage, gameObject());
    FillIfEmpty(GameManager, gameObject());
    FillIfEmpty(HapticManager, gameObject());
    FillIfEmpty(PoolManager, gameObject());
}

}  // namespace CopperleafSDK
