#pragma once

#include "engine/core/EnumNames.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "platform/analytics/AdAction.h"
#include "platform/analytics/AdType.h"
#include "platform/analytics/ProgressionStatus.h"

#include <array>
#include <span>
#include <string>

namespace CopperleafSDK {

// Generic events; each name is sent as the event's name.
enum class eAnalyticsEvents {
    Level_Started = 0,
    Level_Complete = 1,
    Level_Failed = 2,
    Item_Purchased = 3,
    Failed_Continue = 4,
};

inline std::span<const engine::EnumName<eAnalyticsEvents>> EnumNames(eAnalyticsEvents) {
    static constexpr std::array<engine::EnumName<eAnalyticsEvents>, 5> k_Names{{
        {eAnalyticsEvents::Level_Started, "Level_Started"},
        {eAnalyticsEvents::Level_Complete, "Level_Complete"},
        {eAnalyticsEvents::Level_Failed, "Level_Failed"},
        {eAnalyticsEvents::Item_Purchased, "Item_Purchased"},
        {eAnalyticsEvents::Failed_Continue, "Failed_Continue"},
    }};
    return k_Names;
}

inline const char* ToString(eAnalyticsEvents i_Event) { return engine::EnumToString(i_Event); }

class AnalyticsEditor;
class AnalyticsManager;

// Reports progress and advertisement activity to the game-analytics and app-events back ends,
// and starts the attribution back end. Each operation sends to the game-analytics back end
// first, then to the app-events one; a back end that is switched off is skipped, and the
// app-events one also while it is still starting. Holds no state of its own.
class AnalyticsManagerBase : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* k_LevelProgress = "Level_Progress";
    static constexpr const char* k_LevelStarted = "Level_Started";
    static constexpr const char* k_LevelRestarted = "Level_Restarted";
    static constexpr const char* k_LevelReset = "Level_Reset";
    static constexpr const char* k_LevelContinue = "Level_Continue";
    static constexpr const char* k_LevelSkipped = "Level_Skipped";
    static constexpr const char* k_LevelFailed = "Level_Failed";
    static constexpr const char* k_LevelComplete = "Level_Complete";
    static constexpr const char* k_UpgradePurchased = "Upgrade_Purchased";
    static constexpr const char* k_ContentUnlocked = "Content_Unlocked";
    static constexpr const char* k_TutorialComplete = "Tutorial_Complete";
    static constexpr const char* k_HighScoreAchieved = "HighScore_Achieved";
    static constexpr const char* k_RoundStarted = "Round_Started";
    static constexpr const char* k_RoundComplete = "Round_Complete";
    static constexpr const char* k_MaxSDK = "MaxSDK";

    // The settings asset's Analytics group, read on every use; null without the asset.
    const AnalyticsEditor* AnalyticsSettings() const;

    // Store links: a design event "{i_Event}_{i_GooglePlayId}"; an app event with the level.
    virtual void LogEvent(const std::string& i_Event, const std::string& i_GooglePlayId);
    virtual void LogAnalyticsEvent(eAnalyticsEvents i_Event, float i_FloatDetails);
    virtual void LogAnalyticsEvent(eAnalyticsEvents i_Event);
    virtual void LogCustomEvent(const std::string& i_Event, const std::string& i_Parameter1,
                                const std::string& i_Detail1, const std::string& i_Parameter2,
                                const std::string& i_Detail2);
    virtual void LogAdsEvent(platform::AdAction i_Action, platform::AdType i_Type, const std::string& i_ADProvider,
                             const std::string& i_Placement);

    // The advertisement reports. Each goes out only while game analytics is on; with it off
    // neither back end hears of advertisements.
    virtual void LogRewardAdsClicked(const std::string& i_Placement);
    virtual void LogRewardAdsSuccess(const std::string& i_Placement);
    virtual void LogRewardAdsFailed(const std::string& i_Placement);
    virtual void LogInterestialShowing(const std::string& i_Placement);
    virtual void LogInterestialFailed(const std::string& i_Placement);

    // Handlers of the game-flow events, subscribed while the manager is active.
    void LevelStartEvent();
    void LevelCompleteEvent();
    void LevelFailedEvent();
    void LevelResetEvent();
    void LevelContinueEvent();

    int ExecutionOrder() const override { return eExecutionOrderBase::AnalyticsManager; }

protected:
    // Starts the back ends that the settings switch on.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool m_IsGAEnabledAndReady() const;
    bool m_IsFBEnabledAndReady() const;

private:
    void StartAttribution();
    void LogLevelProgression(platform::ProgressionStatus i_Status, const char* i_AppEventName);
    void LogLevelMilestone(const std::string& i_ProgressionPrefix, const char* i_AppEventName);
};

}  // namespace CopperleafSDK
