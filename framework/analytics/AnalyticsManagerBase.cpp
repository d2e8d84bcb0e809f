/*
 * Turns game-flow events and direct calls into reports for two back ends, game analytics and app
 * events, with a settings check before each send. Start initialises the back ends that the
 * settings switch on, and OnEnable subscribes the level handlers that OnDisable removes. Started,
 * completed and failed levels share LogLevelProgression, resets and continues share
 * LogLevelMilestone, and the advertisement reports funnel into LogAdsEvent.
 */
#include "framework/analytics/AnalyticsManagerBase.h"

#include "engine/core/GameObject.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/AnalyticsEditor.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "platform/analytics/AppEventsBackEnd.h"
#include "platform/analytics/AttributionBackEnd.h"
#include "platform/analytics/AttributionComponent.h"
#include "platform/analytics/GameAnalyticsBackEnd.h"

#include <string>

namespace CopperleafSDK {
namespace {

using platform::AdAction;
using platform::AdType;
using platform::AppEventParameters;
using platform::ProgressionStatus;

platform::GameAnalyticsBackEnd& GameAnalytics() { return platform::GameAnalyticsBackEnd::Current(); }
platform::AppEventsBackEnd& AppEvents() { return platform::AppEventsBackEnd::Current(); }

// The authored template being played: the stored counter modulo the number of templates.
int TemplateIndex() {
    const GameConfig* config = GameConfig::Instance();
    // Without a configuration there is no template count to wrap by, so the raw stored counter
    // stands in.
    return config ? config->Levels.CurrentLevelIndex() : StorageManager::CurrentLevel();
}

// Carries the stored counter itself, not the template index, so app events can tell a later pass
// over the templates from the first.
AppEventParameters LevelParameter() { return {{"fb_level", StorageManager::CurrentLevel()}}; }

}  // namespace

const AnalyticsEditor* AnalyticsManagerBase::AnalyticsSettings() const {
    const GameSettings* settings = GameSettings::Instance();
    // The pointer leads into the settings object, so it is good only while that object lives;
    // callers fetch it afresh instead of keeping it.
    return settings ? &settings->Analytics : nullptr;
}

bool AnalyticsManagerBase::m_IsGAEnabledAndReady() const {
    const AnalyticsEditor* settings = AnalyticsSettings();
    // Only the settings switch counts here; unlike the app-events check below, the back end is not
    // asked whether it has finished starting.
    return settings && settings->LogGameAnalyticsEvents;
}

bool AnalyticsManagerBase::m_IsFBEnabledAndReady() const {
    const AnalyticsEditor* settings = AnalyticsSettings();
    // Asked again at each report, so an event raised before app events is ready is skipped for
    // that back end and not kept for later.
    return settings && settings->LogFacebookEvents && AppEvents().IsInitialized();
}

void AnalyticsManagerBase::Start() {
    Singleton::Start();
    // A duplicate manager stops here, which keeps it from initialising the back ends a second
    // time.
    if (m_IsDestroyed) return;
    const AnalyticsEditor* settings = AnalyticsSettings();
    if (!settings) return;
    if (settings->LogGameAnalyticsEvents) GameAnalytics().Initialize();
    if (settings->LogFacebookEvents) AppEvents().Initialize();
    if (settings->EnableAdjust) StartAttribution();
}

void AnalyticsManagerBase::StartAttribution() {
    // Dereferenced without a check because Start, the caller, has already returned when the
    // settings are missing.
    platform::AttributionConfig config(AnalyticsSettings()->AdjustToken, platform::AttributionEnvironment::Production,
                                       true);
    config.SetLogLevel(platform::AttributionLogLevel::Info);
    config.SetSendInBackground(true);
    engine::GameObject* holder =
        scene().CreateGameObject(platform::AttributionComponent::k_ObjectName, &transform());
    holder->AddComponent<platform::AttributionComponent>();
    platform::AttributionBackEnd::Current().Start(config);
}

void AnalyticsManagerBase::OnEnable() {
    // A duplicate manager is on its way out; only the registered one reports.
    if (m_IsDestroyed) return;
    GameManagerBase::OnLevelStarted.Add(this, &AnalyticsManagerBase::LevelStartEvent);
    GameManagerBase::OnLevelCompleted.Add(this, &AnalyticsManagerBase::LevelCompleteEvent);
    GameManagerBase::OnLevelFailed.Add(this, &AnalyticsManagerBase::LevelFailedEvent);
    GameManagerBase::OnLevelReset.Add(this, &AnalyticsManagerBase::LevelResetEvent);
    GameManagerBase::OnLevelContinue.Add(this, &AnalyticsManagerBase::LevelContinueEvent);
}

void AnalyticsManagerBase::OnDisable() {
    Singleton::OnDisable();
    // Every handler added in OnEnable needs its removal here, or the event would go on calling a
    // disabled manager. There is no duplicate check, so a manager that never subscribed also makes
    // these calls.
    GameManagerBase::OnLevelStarted.Remove(this, &AnalyticsManagerBase::LevelStartEvent);
    GameManagerBase::OnLevelCompleted.Remove(this, &AnalyticsManagerBase::LevelCompleteEvent);
    GameManagerBase::OnLevelFailed.Remove(this, &AnalyticsManagerBase::LevelFailedEvent);
    GameManagerBase::OnLevelReset.Remove(this, &AnalyticsManagerBase::LevelResetEvent);
    GameManagerBase::OnLevelContinue.Remove(this, &AnalyticsManagerBase::LevelContinueEvent);
}

void AnalyticsManagerBase::LevelStartEvent() { LogLevelProgression(ProgressionStatus::Start, k_LevelStarted); }

void AnalyticsManagerBase::LevelCompleteEvent() {
    LogLevelProgression(ProgressionStatus::Complete, k_LevelComplete);
}

void AnalyticsManagerBase::LevelFailedEvent() { LogLevelProgression(ProgressionStatus::Fail, k_LevelFailed); }

void AnalyticsManagerBase::LevelResetEvent() { LogLevelMilestone("LevelReset_", k_LevelReset); }

void AnalyticsManagerBase::LevelContinueEvent() { LogLevelMilestone("LevelContinue_", k_LevelContinue); }

// The back ends identify the level differently. Game analytics gets the template, for example
// "Level_2", so repeated passes over one template add up under the same name; app events gets the
// stored counter through LevelParameter.
void AnalyticsManagerBase::LogLevelProgression(ProgressionStatus i_Status, const char* i_AppEventName) {
    if (m_IsGAEnabledAndReady()) {
        GameAnalytics().NewProgressionEvent(i_Status, "Level_" + std::to_string(TemplateIndex()), k_LevelProgress);
    }
    if (m_IsFBEnabledAndReady()) AppEvents().LogAppEvent(i_AppEventName, std::nullopt, LevelParameter());
}

// Both back ends get the stored counter here, so a reset at counter 12 goes out as "LevelReset_12"
// whichever template is being played. The Undefined status keeps it from counting as a start, a
// completion or a failure.
void AnalyticsManagerBase::LogLevelMilestone(const std::string& i_ProgressionPrefix, const char* i_AppEventName) {
    if (m_IsGAEnabledAndReady()) {
        GameAnalytics().NewProgressionEvent(ProgressionStatus::Undefined,
                                            i_ProgressionPrefix + std::to_string(StorageManager::CurrentLevel()));
    }
    if (m_IsFBEnabledAndReady()) AppEvents().LogAppEvent(i_AppEventName, std::nullopt, LevelParameter());
}

void AnalyticsManagerBase::LogEvent(const std::string& i_Event, const std::string& i_GooglePlayId) {
    if (m_IsGAEnabledAndReady()) GameAnalytics().NewDesignEvent(i_Event + "_" + i_GooglePlayId);
    if (m_IsFBEnabledAndReady()) {
        // The store id goes to game analytics only; the app event carries just the stored level,
        // under "fb_description".
        AppEvents().LogAppEvent(i_Event, std::nullopt,
                                AppEventParameters{{"fb_description", StorageManager::CurrentLevel()}});
    }
}

void AnalyticsManagerBase::LogAnalyticsEvent(eAnalyticsEvents i_Event, float i_FloatDetails) {
    // Both back ends receive the name from the EnumNames table. The float is passed as the design
    // event's value and in the app-event argument that the other reports leave empty.
    if (m_IsGAEnabledAndReady()) GameAnalytics().NewDesignEvent(CopperleafSDK::ToString(i_Event), i_FloatDetails);
    if (m_IsFBEnabledAndReady()) AppEvents().LogAppEvent(CopperleafSDK::ToString(i_Event), i_FloatDetails, std::nullopt);
}

void AnalyticsManagerBase::LogAnalyticsEvent(eAnalyticsEvents i_Event) {
    if (m_IsGAEnabledAndReady()) GameAnalytics().NewDesignEvent(CopperleafSDK::ToString(i_Event));
    // Both optional arguments stay empty, so no value is sent rather than a zero, and the level is
    // not attached.
    if (m_IsFBEnabledAndReady()) AppEvents().LogAppEvent(CopperleafSDK::ToString(i_Event), std::nullopt, std::nullopt);
}

void AnalyticsManagerBase::LogCustomEvent(const std::string& i_Event, const std::string& i_Parameter1,
                                          const std::string& i_Detail1, const std::string& i_Parameter2,
                                          const std::string& i_Detail2) {
    // Game analytics gets the details without their parameter names: event "Shop" with details
    // "Hat" and "Red" becomes "Shop:Hat:Red". App events keeps the names as keys, next to the
    // stored level.
    if (m_IsGAEnabledAndReady()) GameAnalytics().NewDesignEvent(i_Event + ":" + i_Detail1 + ":" + i_Detail2);
    if (m_IsFBEnabledAndReady()) {
        AppEvents().LogAppEvent(i_Event, std::nullopt,
                                AppEventParameters{{"fb_level", StorageManager::CurrentLevel()},
                                                   {i_Parameter1, i_Detail1},
                                                   {i_Parameter2, i_Detail2}});
    }
}

void AnalyticsManagerBase::LogAdsEvent(AdAction i_Action, AdType i_Type, const std::string& i_ADProvider,
                                       const std::string& i_Placement) {
    // The provider reaches game analytics only; the app event is named after the action and
    // carries the level, the type and the placement.
    if (m_IsGAEnabledAndReady()) GameAnalytics().NewAdEvent(i_Action, i_Type, i_ADProvider, i_Placement);
    if (m_IsFBEnabledAndReady()) {
        AppEvents().LogAppEvent(platform::ToString(i_Action), std::nullopt,
                                AppEventParameters{{"fb_level", StorageManager::CurrentLevel()},
                                                   {"Ad Type", std::string(platform::ToString(i_Type))},
                                                   {"Ad Placement", i_Placement}});
    }
}

void AnalyticsManagerBase::LogRewardAdsClicked(const std::string& i_Placement) {
    // LogAdsEvent tests the same switch for its own game-analytics send. This outer test is what
    // also holds back the app event when the switch is off; a direct call to LogAdsEvent would
    // still send it.
    if (m_IsGAEnabledAndReady()) LogAdsEvent(AdAction::Clicked, AdType::RewardedVideo, k_MaxSDK, i_Placement);
}

void AnalyticsManagerBase::LogRewardAdsSuccess(const std::string& i_Placement) {
    if (m_IsGAEnabledAndReady()) {
        LogAdsEvent(AdAction::RewardReceived, AdType::RewardedVideo, k_MaxSDK, i_Placement);
    }
}

void AnalyticsManagerBase::LogRewardAdsFailed(const std::string& i_Placement) {
    if (m_IsGAEnabledAndReady()) LogAdsEvent(AdAction::FailedShow, AdType::RewardedVideo, k_MaxSDK, i_Placement);
}

void AnalyticsManagerBase::LogInterestialShowing(const std::string& i_Placement) {
    if (m_IsGAEnabledAndReady()) LogAdsEvent(AdAction::Show, AdType::Interstitial, k_MaxSDK, i_Placement);
}

void AnalyticsManagerBase::LogInterestialFailed(const std::string& i_Placement) {
    // Shares the FailedShow action with a failed rewarded video, so the ad type is what tells the
    // two apart in both back ends.
    if (m_IsGAEnabledAndReady()) LogAdsEvent(AdAction::FailedShow, AdType::Interstitial, k_MaxSDK, i_Placement);
}

}  // namespace CopperleafSDK
