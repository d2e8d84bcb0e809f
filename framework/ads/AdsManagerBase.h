#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/ads/RewardVideoRequest.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"
#include "platform/ads/AdReward.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AdMediation;
}

namespace CopperleafSDK {

class AdsManager;
class AdSettingsEditor;

// Wraps the ad-mediation SDK: starts it, keeps an interstitial, a rewarded video and (when
// enabled) a rewarded interstitial loaded, reloading with back-off after failures (2, 4, 8, 16,
// 32, 64, 64... real seconds), paces interstitials by game time or by level, routes rewarded
// videos to the caller's callbacks, and places the banner and medium rectangle. Every show,
// failure and click goes to the analytics manager. Log lines are written only with EnableDebug.
//
// The rewarded-video contract for callers:
// - watched: success, then close; closed early or not displayed: failure only; nothing loaded at
//   the request: no callback at all. Open comes when the video appears.
// - A newer request replaces the older one's callbacks: the older caller hears nothing more.
// - A request's success callback runs at most once.
// - The network may report the reward after the dismissal. The failure of a video dismissed
//   without its reward therefore waits k_LateRewardWaitSeconds; when the reward comes within that
//   time the failure callback runs with IsRewardFollowing() true and the success callback follows
//   at once. A caller that re-arms or retries in its failure callback skips that when
//   IsRewardFollowing() is true, and so pays exactly once; one that retries anyway still pays once,
//   since the success then goes to its new request. A reward later still is paid to the current
//   request's success callback, so a caller that re-arms in its failure callback disarms again in
//   its success callback.
class AdsManagerBase : public Singleton<AdsManager> {
public:
    using AdsEvent = engine::Event<>;

    static inline AdsEvent OnRewardVideoAvailabilityChange;
    static inline AdsEvent OnRewardVideoSuccess;
    static inline AdsEvent OnRewardVideoFailed;
    static inline AdsEvent OnRewardVideoOpen;
    static inline AdsEvent OnRewardVideoClose;

    // How long a dismissal without reward waits for the reward before it counts as a failure.
    static constexpr float k_LateRewardWaitSeconds = 0.5f;

    // The settings asset's AdSettings group, read on every use; null without the asset.
    const AdSettingsEditor* m_AdSettings() const;
    bool IsRewardVideoLoaded() const;
    bool IsInterestialReady() const;
    bool EnableDebug() const;
    // True only while a failure callback runs whose video's reward came after its dismissal: the
    // success callback comes next.
    bool IsRewardFollowing() const { return m_IsRewardFollowing; }

    void ShowRewardVideo(std::function<void()> i_SuccessCallback, std::function<void()> i_FailCallback,
                         std::function<void()> i_OpenCallback, std::function<void()> i_CloseCallback,
                         const std::string& i_PlacementName = "None");
    void ShowRewardVideo(std::function<void()> i_SuccessCallback = {}, std::function<void()> i_FailCallback = {},
                         const std::string& i_PlacementName = "None");

    // An interstitial if one is ready and the pacing allows; a LevelInterval of 0 or below
    // allows one on every level.
    void ConditionalShowInterestials();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();
    void ShowRewardedInterstitialAd();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();

    int ExecutionOrder() const override { return eExecutionOrderBase::AdsManager; }

protected:
    void Start() override;
    void Update() override;
    // The SDK outlives the manager; its callbacks must not reach a manager that is gone.
    void OnDestroy() override;

    void ShowRewardedAd(const std::string& i_Placement);

    int m_InterstitialRetryAttempt = 0;
    float m_InterstitialLastTimeShown = 0.0f;
    int m_RewardedRetryAttempt = 0;
    int m_RewardedInterstitialRetryAttempt = 0;
    bool m_Debug = true;
    bool m_IsBannerShowing = false;
    bool m_IsMRecShowing = false;
    bool m_RewardVideoRewardClaimed = false;
    std::string m_LastPlacement;

private:
    using Load = void (AdsManagerBase::*)();

    void DebugLog(const std::string& i_Line) const;
    static float RetryDelay(int i_Attempt);
    engine::Routine LoadAfter(float i_Seconds, Load i_Load);
    engine::Routine ShowBannerAfter(float i_Seconds);
    std::string InterstitialPlacement() const;

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeRewardedInterstitialAds();
    void Unsubscribe();

    void OnInterstitialLoadedEvent(const std::string& i_AdUnitId);
    void OnInterstitialLoadFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnInterstitialFailedToDisplayEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnInterstitialDismissedEvent(const std::string& i_AdUnitId);

    void OnRewardedAdLoadedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedAdAvailabilityLoaded(const std::string& i_AdUnitId);
    void OnRewardedAdAvailabilityLoadFailed(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedAdDisplayedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdClickedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdDismissedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& i_AdUnitId, const platform::AdReward& i_Reward);

    void OnRewardedInterstitialAdLoadedEvent(const std::string& i_AdUnitId);
    void OnRewardedInterstitialAdLoadFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedInterstitialAdDisplayedEvent(const std::string& i_AdUnitId);
    void OnRewardedInterstitialAdClickedEvent(const std::string& i_AdUnitId);
    void OnRewardedInterstitialAdDismissedEvent(const std::string& i_AdUnitId);
    void OnRewardedInterstitialAdReceivedRewardEvent(const std::string& i_AdUnitId, const platform::AdReward& i_Reward);

    void ResetRvCallbacks();
    // Raises one of the four request events while keeping the current request alive, since a
    // callback may replace it.
    void RaiseRewardVideoEvent(const AdsEvent& i_Event);
    void SettleDismissal();

    platform::AdMediation* m_Sdk = nullptr;
    std::shared_ptr<RewardVideoRequest> m_RewardVideoRequest;
    bool m_DismissalPending = false;
    float m_DismissalDeadline = 0.0f;
    bool m_IsRewardFollowing = false;
};

}  // namespace CopperleafSDK
