#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

class GameManager;

namespace CopperleafSDK {

class AdsManager;
class AnalyticsManager;
class StorageManager;
class HapticManager;
class PoolManager;
class Managers;

// Holds references to the managers placed as its children.
class ManagersBase : public Singleton<Managers> {
public:
    engine::Ref<CopperleafSDK::AdsManager> Ads;
    engine::Ref<CopperleafSDK::AnalyticsManager> Analytics;
    engine::Ref<CopperleafSDK::StorageManager> Storage;
    engine::Ref<::GameManager> GameManager;
    engine::Ref<CopperleafSDK::HapticManager> HapticManager;
    engine::Ref<CopperleafSDK::PoolManager> PoolManager;

    // The editor's attach-or-reset hook: fills each empty field with the first manager of its
    // type on this object or below; a field already set is left alone.
    virtual void Reset();
};

}  // namespace CopperleafSDK
