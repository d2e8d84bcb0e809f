/*
 * Runs the game's ads through the mediation SDK: starts it, requests ads, shows them and reports
 * results to callbacks and analytics. Start subscribes to the SDK's initialized event, whose
 * handler sets up the formats the settings enable, and OnDestroy undoes the subscriptions. For
 * full-screen ads a failed load can schedule a delayed retry, while a dismissal or failed display
 * requests the next ad at once. A rewarded video's callbacks sit in one request object that the
 * reward events point at, and Update ends the wait for a reward that may follow the dismissal.
 */
#include "framework/ads/AdsManagerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/AdSettingsEditor.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/storage/StorageManager.h"
#include "platform/ads/AdMediation.h"

#include <algorithm>

namespace CopperleafSDK {
namespace {

// Callers test the result for null before logging through it.
AnalyticsManager* Analytics() { return AnalyticsManager::Instance(); }

const char* TrueOrFalse(bool i_Value) { return i_Value ? "True" : "False"; }

}  // namespace

// ---- properties

const AdSettingsEditor* AdsManagerBase::m_AdSettings() const {
    // The pointer leads into the GameSettings instance, so methods fetch it anew instead of
    // storing it. Null means there are no settings.
    const GameSettings* settings = GameSettings::Instance();
    return settings ? &settings->AdSettings : nullptr;
}

bool AdsManagerBase::IsRewardVideoLoaded() const {
    const AdSettingsEditor* settings = m_AdSettings();
    // The checks run left to right, so the SDK is asked only once settings exist, both switches
    // are on and m_Sdk is set. A missing piece reads as not loaded.
    return settings && settings->EnableAds && settings->EnableRewardedAd && m_Sdk &&
           m_Sdk->IsRewardedAdReady(settings->RewardedAdUnitId);
}

bool AdsManagerBase::IsInterestialReady() const {
    const AdSettingsEditor* settings = m_AdSettings();
    return settings && settings->EnableAds && settings->EnableInterstitials && m_Sdk &&
           m_Sdk->IsInterstitialReady(settings->InterstitialAdUnitId);
}

bool AdsManagerBase::EnableDebug() const {
    const GameConfig* config = GameConfig::Instance();
    // Needs three things at once: a GameConfig, its debug mode and this object's own m_Debug.
    // DebugLog tests this after its argument has been built, so the message strings are put
    // together even when nothing is logged.
    return config && config->Debug.IsDebugMode() && m_Debug;
}

void AdsManagerBase::DebugLog(const std::string& i_Line) const {
    if (EnableDebug()) engine::Log::Info(i_Line);
}

float AdsManagerBase::RetryDelay(int i_Attempt) {
    // Doubles the wait with each attempt: 1 gives 2 seconds, 3 gives 8, and 6 or more stays at 64.
    // The clamp also keeps the shift count in range for a negative or very large attempt.
    return static_cast<float>(1 << std::clamp(i_Attempt, 0, 6));
}

std::string AdsManagerBase::InterstitialPlacement() const {
    // Level 12 gives "Interestials_12", so analytics can tell interstitials apart by level.
    return "Interestials_" + std::to_string(StorageManager::CurrentLevel());
}

// Waits, then calls the member function it was given. Both arguments are taken by value, because
// the coroutine lives on after the call that starts it and a reference could dangle by the time it
// resumes.
engine::Routine AdsManagerBase::LoadAfter(float i_Seconds, Load i_Load) {
    co_await engine::WaitForSecondsRealtime{i_Seconds};
    (this->*i_Load)();
}

engine::Routine AdsManagerBase::ShowBannerAfter(float i_Seconds) {
    co_await engine::WaitForSecondsRealtime{i_Seconds};
    ShowBanner();
}

// ---- start-up

void AdsManagerBase::Start() {
    Singleton::Start();
    // The base Start can leave this object marked destroyed; going on would subscribe a dying
    // object to the SDK's events.
    if (m_IsDestroyed) return;
    const AdSettingsEditor* settings = m_AdSettings();
    // With ads off the method leaves before m_Sdk is set, and the null checks on m_Sdk then turn
    // later loads and shows into no-ops.
    if (!settings || !settings->EnableAds) return;
    m_Sdk = &platform::AdMediation::Of(scene());
    // Subscribed before InitializeSdk, so the event is not missed even if initialization finishes
    // inside that call. The key is set before it for the same reason: it must be in place when the
    // SDK starts.
    m_Sdk->OnSdkInitializedEvent.Add(this, &AdsManagerBase::OnSdkInitialized);
    m_Sdk->SetSdkKey(settings->MaxSdkKey);
    m_Sdk->InitializeSdk();
}

void AdsManagerBase::OnSdkInitialized() {
    DebugLog("MAX SDK Initialized");
    const AdSettingsEditor* settings = m_AdSettings();
    // Checked once here, so that the banner and medium rectangle set-up below can use the settings
    // without a test of their own.
    if (!settings) return;
    if (settings->EnableInterstitials) InitializeInterstitialAds();
    if (settings->EnableRewardedAd) InitializeRewardedAds();
    if (settings->EnableBannerAd) InitializeBannerAds();
    if (settings->EnableMRecAd) InitializeMRecAds();
    if (settings->EnableRewardedInterstitialAd) InitializeRewardedInterstitialAds();
}

void AdsManagerBase::InitializeInterstitialAds() {
    // The handlers go in before the first load, so that a result reported at once still reaches
    // them. An Add here needs its matching Remove in Unsubscribe.
    platform::FullscreenAdCallbacks& callbacks = m_Sdk->InterstitialCallbacks;
    callbacks.OnAdLoadedEvent.Add(this, &AdsManagerBase::OnInterstitialLoadedEvent);
    callbacks.OnAdLoadFailedEvent.Add(this, &AdsManagerBase::OnInterstitialLoadFailedEvent);
    callbacks.OnAdDisplayFailedEvent.Add(this, &AdsManagerBase::OnInterstitialFailedToDisplayEvent);
    callbacks.OnAdHiddenEvent.Add(this, &AdsManagerBase::OnInterstitialDismissedEvent);
    LoadInterstitial();
}

void AdsManagerBase::InitializeRewardedAds() {
    // Load results have two handlers each: one keeps the retry count, the other tells listeners
    // that availability may have changed. The reward and the dismissal are separate events, and
    // their handlers cope with either order.
    platform::FullscreenAdCallbacks& callbacks = m_Sdk->RewardedCallbacks;
    callbacks.OnAdLoadedEvent.Add(this, &AdsManagerBase::OnRewardedAdLoadedEvent);
    callbacks.OnAdLoadedEvent.Add(this, &AdsManagerBase::OnRewardedAdAvailabilityLoaded);
    callbacks.OnAdLoadFailedEvent.Add(this, &AdsManagerBase::OnRewardedAdLoadFailedEvent);
    callbacks.OnAdLoadFailedEvent.Add(this, &AdsManagerBase::OnRewardedAdAvailabilityLoadFailed);
    callbacks.OnAdDisplayFailedEvent.Add(this, &AdsManagerBase::OnRewardedAdFailedToDisplayEvent);
    callbacks.OnAdDisplayedEvent.Add(this, &AdsManagerBase::OnRewardedAdDisplayedEvent);
    callbacks.OnAdClickedEvent.Add(this, &AdsManagerBase::OnRewardedAdClickedEvent);
    callbacks.OnAdHiddenEvent.Add(this, &AdsManagerBase::OnRewardedAdDismissedEvent);
    callbacks.OnAdReceivedRewardEvent.Add(this, &AdsManagerBase::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AdsManagerBase::InitializeBannerAds() {
    const AdSettingsEditor* settings = m_AdSettings();
    m_Sdk->CreateBanner(settings->BannerAdUnitId, settings->BannerPosition);
    m_Sdk->SetBannerBackgroundColor(settings->BannerAdUnitId, settings->BannerBackgroundColor);
    // If something else has shown the banner before the delay runs out, ShowBanner finds the flag
    // set and makes no second SDK call.
    StartCoroutine(ShowBannerAfter(settings->BannerShowDelay));
}

void AdsManagerBase::InitializeMRecAds() {
    const AdSettingsEditor* settings = m_AdSettings();
    // Only creates the rectangle; showing it is left to ToggleMRecVisibility.
    m_Sdk->CreateMRec(settings->MRecAdUnitId, settings->AdViewPosition);
}

void AdsManagerBase::InitializeRewardedInterstitialAds() {
    platform::FullscreenAdCallbacks& callbacks = m_Sdk->RewardedInterstitialCallbacks;
    callbacks.OnAdLoadedEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdLoadedEvent);
    callbacks.OnAdLoadFailedEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdLoadFailedEvent);
    callbacks.OnAdDisplayFailedEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdFailedToDisplayEvent);
    callbacks.OnAdDisplayedEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdDisplayedEvent);
    callbacks.OnAdClickedEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdClickedEvent);
    callbacks.OnAdHiddenEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdDismissedEvent);
    callbacks.OnAdReceivedRewardEvent.Add(this, &AdsManagerBase::OnRewardedInterstitialAdReceivedRewardEvent);
    LoadRewardedInterstitialAd();
}

void AdsManagerBase::OnDestroy() {
    Singleton::OnDestroy();
    // This also clears m_Sdk, so a load or show that comes later does nothing.
    Unsubscribe();
    // The events are static and would outlive the request they point at.
    if (RewardVideoRequest* request = m_RewardVideoRequest.get()) {
        OnRewardVideoSuccess.Remove(request, &RewardVideoRequest::OnSuccess);
        OnRewardVideoFailed.Remove(request, &RewardVideoRequest::OnFailed);
        OnRewardVideoOpen.Remove(request, &RewardVideoRequest::OnOpened);
        OnRewardVideoClose.Remove(request, &RewardVideoRequest::OnClosed);
    }
}

void AdsManagerBase::Unsubscribe() {
    // A null m_Sdk means Start never got as far as subscribing, or this has run already. Otherwise
    // the handlers of all three full-screen formats are removed, including those of formats the
    // settings left off. One left behind would have the SDK call into a destroyed object.
    if (!m_Sdk) return;
    m_Sdk->OnSdkInitializedEvent.Remove(this, &AdsManagerBase::OnSdkInitialized);

    platform::FullscreenAdCallbacks& interstitial = m_Sdk->InterstitialCallbacks;
    interstitial.OnAdLoadedEvent.Remove(this, &AdsManagerBase::OnInterstitialLoadedEvent);
    interstitial.OnAdLoadFailedEvent.Remove(this, &AdsManagerBase::OnInterstitialLoadFailedEvent);
    interstitial.OnAdDisplayFailedEvent.Remove(this, &AdsManagerBase::OnInterstitialFailedToDisplayEvent);
    interstitial.OnAdHiddenEvent.Remove(this, &AdsManagerBase::OnInterstitialDismissedEvent);

    platform::FullscreenAdCallbacks& rewarded = m_Sdk->RewardedCallbacks;
    rewarded.OnAdLoadedEvent.Remove(this, &AdsManagerBase::OnRewardedAdLoadedEvent);
    rewarded.OnAdLoadedEvent.Remove(this, &AdsManagerBase::OnRewardedAdAvailabilityLoaded);
    rewarded.OnAdLoadFailedEvent.Remove(this, &AdsManagerBase::OnRewardedAdLoadFailedEvent);
    rewarded.OnAdLoadFailedEvent.Remove(this, &AdsManagerBase::OnRewardedAdAvailabilityLoadFailed);
    rewarded.OnAdDisplayFailedEvent.Remove(this, &AdsManagerBase::OnRewardedAdFailedToDisplayEvent);
    rewarded.OnAdDisplayedEvent.Remove(this, &AdsManagerBase::OnRewardedAdDisplayedEvent);
    rewarded.OnAdClickedEvent.Remove(this, &AdsManagerBase::OnRewardedAdClickedEvent);
    rewarded.OnAdHiddenEvent.Remove(this, &AdsManagerBase::OnRewardedAdDismissedEvent);
    rewarded.OnAdReceivedRewardEvent.Remove(this, &AdsManagerBase::OnRewardedAdReceivedRewardEvent);

    platform::FullscreenAdCallbacks& rewardedInterstitial = m_Sdk->RewardedInterstitialCallbacks;
    rewardedInterstitial.OnAdLoadedEvent.Remove(this, &AdsManagerBase::OnRewardedInterstitialAdLoadedEvent);
    rewardedInterstitial.OnAdLoadFailedEvent.Remove(this, &AdsManagerBase::OnRewardedInterstitialAdLoadFailedEvent);
    rewardedInterstitial.OnAdDisplayFailedEvent.Remove(this,
                                                       &AdsManagerBase::OnRewardedInterstitialAdFailedToDisplayEvent);
    rewardedInterstitial.OnAdDisplayedEvent.Remove(this, &AdsManagerBase::OnRewardedInterstitialAdDisplayedEvent);
    rewardedInterstitial.OnAdClickedEvent.Remove(this, &AdsManagerBase::OnRewardedInterstitialAdClickedEvent);
    rewardedInterstitial.OnAdHiddenEvent.Remove(this, &AdsManagerBase::OnRewardedInterstitialAdDismissedEvent);
    rewardedInterstitial.OnAdReceivedRewardEvent.Remove(this,
                                                        &AdsManagerBase::OnRewardedInterstitialAdReceivedRewardEvent);
    m_Sdk = nullptr;
}

void AdsManagerBase::Update() {
    // Ends the wait begun by OnRewardedAdDismissedEvent: once the deadline passes without a
    // reward, the request hears a failure. The deadline is set from unscaled time too, so changing
    // the game's time scale does not stretch the wait.
    if (m_DismissalPending && engine::Time::UnscaledTime() >= m_DismissalDeadline) SettleDismissal();
}

// ---- loading

void AdsManagerBase::LoadInterstitial() {
    const AdSettingsEditor* settings = m_AdSettings();
    // A retry arrives here from a coroutine seconds after it was scheduled, and Unsubscribe may
    // have cleared m_Sdk in between, so it is tested at the moment of loading.
    if (m_Sdk && settings) m_Sdk->LoadInterstitial(settings->InterstitialAdUnitId);
}

void AdsManagerBase::LoadRewardedAd() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings) m_Sdk->LoadRewardedAd(settings->RewardedAdUnitId);
}

void AdsManagerBase::LoadRewardedInterstitialAd() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings) m_Sdk->LoadRewardedInterstitialAd(settings->RewardedInterstitialAdUnitId);
}

// ---- interstitials

void AdsManagerBase::OnInterstitialLoadedEvent(const std::string&) {
    DebugLog("Interstitial loaded");
    // A success starts the back-off over, so the next failure waits 2 seconds again.
    m_InterstitialRetryAttempt = 0;
}

void AdsManagerBase::OnInterstitialLoadFailedEvent(const std::string&, int i_ErrorCode) {
    // The failure is counted first and compared after. With InterestialsMaxRetry at 3, the first
    // failure retries after 2 seconds, the second after 4, and the third schedules nothing and
    // resets the count. Without settings the limit is 0, so there is no retry.
    ++m_InterstitialRetryAttempt;
    const AdSettingsEditor* settings = m_AdSettings();
    const int maxRetry = settings ? settings->InterestialsMaxRetry : 0;
    if (m_InterstitialRetryAttempt < maxRetry) {
        StartCoroutine(LoadAfter(RetryDelay(m_InterstitialRetryAttempt), &AdsManagerBase::LoadInterstitial));
    } else {
        m_InterstitialRetryAttempt = 0;
    }
    DebugLog("Interstitial failed to load with error code: " + std::to_string(i_ErrorCode));
    if (AnalyticsManager* analytics = Analytics()) analytics->LogInterestialFailed(InterstitialPlacement());
}

void AdsManagerBase::OnInterstitialFailedToDisplayEvent(const std::string&, int i_ErrorCode) {
    DebugLog("Interstitial failed to display with error code: " + std::to_string(i_ErrorCode));
    // A failed display asks for a new ad immediately; the back-off covers failed loads only.
    LoadInterstitial();
}

void AdsManagerBase::OnInterstitialDismissedEvent(const std::string&) {
    DebugLog("Interstitial dismissed");
    LoadInterstitial();
}

void AdsManagerBase::ConditionalShowInterestials() {
    // Past this line m_Sdk and the settings are known not to be null, which is why settings is
    // used below without a test.
    if (!IsInterestialReady()) return;
    const AdSettingsEditor* settings = m_AdSettings();
    if (settings->InterestialDelayType == AdSettingsEditor::eInterstitial::LevelBased) {
        // An interval of 3 lets levels 3, 6 and 9 through. Zero or a negative value becomes 1,
        // which passes every level and avoids a division by zero.
        const int interval = settings->LevelInterval > 0 ? settings->LevelInterval : 1;
        if (StorageManager::CurrentLevel() % interval != 0) return;
    } else if (engine::Time::GameTime() - m_InterstitialLastTimeShown < settings->TimeInterval) {
        return;
    }
    ShowInterstitial();
    // Stamped in both delay modes. A direct call to ShowInterstitial leaves this time as it was,
    // so it does not restart the interval.
    m_InterstitialLastTimeShown = engine::Time::GameTime();
}

void AdsManagerBase::ShowInterstitial() {
    // Checked again because this method can be reached without ConditionalShowInterestials.
    if (IsInterestialReady()) m_Sdk->ShowInterstitial(m_AdSettings()->InterstitialAdUnitId);
    if (AnalyticsManager* analytics = Analytics()) analytics->LogInterestialShowing(InterstitialPlacement());
}

// ---- rewarded videos: the request

void AdsManagerBase::ShowRewardVideo(std::function<void()> i_SuccessCallback, std::function<void()> i_FailCallback,
                                     std::function<void()> i_OpenCallback, std::function<void()> i_CloseCallback,
                                     const std::string& i_PlacementName) {
    // The request being replaced hears how its video ended before it goes.
    if (m_DismissalPending) SettleDismissal();
    auto request = std::make_shared<RewardVideoRequest>(std::move(i_SuccessCallback), std::move(i_FailCallback),
                                                        std::move(i_OpenCallback), std::move(i_CloseCallback),
                                                        i_PlacementName);
    // The events hold raw pointers to the old request, so they are cleared before the assignment
    // below can free it. The claimed flag is reset here too, ready for the new video.
    ResetRvCallbacks();
    m_RewardVideoRequest = request;
    OnRewardVideoSuccess.Add(request.get(), &RewardVideoRequest::OnSuccess);
    OnRewardVideoFailed.Add(request.get(), &RewardVideoRequest::OnFailed);
    OnRewardVideoOpen.Add(request.get(), &RewardVideoRequest::OnOpened);
    OnRewardVideoClose.Add(request.get(), &RewardVideoRequest::OnClosed);
    // Remembered for the analytics calls in the SDK's callbacks, which take the placement from
    // here.
    m_LastPlacement = i_PlacementName;
    ShowRewardedAd(i_PlacementName);
}

void AdsManagerBase::ShowRewardVideo(std::function<void()> i_SuccessCallback, std::function<void()> i_FailCallback,
                                     const std::string& i_PlacementName) {
    ShowRewardVideo(std::move(i_SuccessCallback), std::move(i_FailCallback), {}, {}, i_PlacementName);
}

void AdsManagerBase::ResetRvCallbacks() {
    // The flag goes down only here, so it stays set from the moment of the reward until the next
    // request.
    m_RewardVideoRewardClaimed = false;
    OnRewardVideoSuccess.Clear();
    OnRewardVideoFailed.Clear();
    OnRewardVideoOpen.Clear();
    OnRewardVideoClose.Clear();
}

void AdsManagerBase::ShowRewardedAd(const std::string& i_Placement) {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings && m_Sdk->IsRewardedAdReady(settings->RewardedAdUnitId)) {
        DebugLog("Showing Reward AD");
        // The outcome does not come back from this call but through the OnRewardedAd handlers,
        // which raise the request's events.
        m_Sdk->ShowRewardedAd(settings->RewardedAdUnitId, i_Placement);
        if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsClicked(i_Placement);
    } else {
        DebugLog("Reward AD not ready");
        if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsFailed(i_Placement);
    }
}

void AdsManagerBase::RaiseRewardVideoEvent(const AdsEvent& i_Event) {
    // A callback may call ShowRewardVideo again, which replaces m_RewardVideoRequest. This copy
    // keeps the old request alive until Raise returns, so the object whose method is running is
    // not freed under it.
    const std::shared_ptr<RewardVideoRequest> keepAlive = m_RewardVideoRequest;
    i_Event.Raise();
}

void AdsManagerBase::SettleDismissal() {
    // Lowered before the raise: a callback that requests another video would otherwise find the
    // dismissal still pending and settle it again, without end.
    m_DismissalPending = false;
    RaiseRewardVideoEvent(OnRewardVideoFailed);
}

// ---- rewarded videos: the SDK's callbacks

void AdsManagerBase::OnRewardedAdLoadedEvent(const std::string&) {
    DebugLog("Rewarded ad loaded");
    m_RewardedRetryAttempt = 0;
}

void AdsManagerBase::OnRewardedAdLoadFailedEvent(const std::string&, int i_ErrorCode) {
    // The same back-off as for interstitials, with RewardedAdMaxRetry as the limit. A limit of 1
    // means no retry, as the first failure already brings the count to 1.
    ++m_RewardedRetryAttempt;
    const AdSettingsEditor* settings = m_AdSettings();
    const int maxRetry = settings ? settings->RewardedAdMaxRetry : 0;
    if (m_RewardedRetryAttempt < maxRetry) {
        StartCoroutine(LoadAfter(RetryDelay(m_RewardedRetryAttempt), &AdsManagerBase::LoadRewardedAd));
    } else {
        m_RewardedRetryAttempt = 0;
    }
    DebugLog("Rewarded ad failed to load with error code: " + std::to_string(i_ErrorCode));
    // Loading is not tied to a request, so this names the last placement asked for, which may
    // belong to an earlier video.
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsFailed(m_LastPlacement);
}

// The event carries no value and is raised for both outcomes of a load, so a listener has to ask
// IsRewardVideoLoaded for the current state.
void AdsManagerBase::OnRewardedAdAvailabilityLoaded(const std::string&) { OnRewardVideoAvailabilityChange.Raise(); }

void AdsManagerBase::OnRewardedAdAvailabilityLoadFailed(const std::string&, int) {
    OnRewardVideoAvailabilityChange.Raise();
}

void AdsManagerBase::OnRewardedAdDisplayedEvent(const std::string&) {
    DebugLog("Rewarded ad displayed");
    RaiseRewardVideoEvent(OnRewardVideoOpen);
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsSuccess(m_LastPlacement);
}

void AdsManagerBase::OnRewardedAdClickedEvent(const std::string&) {
    DebugLog("Rewarded ad clicked");
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsClicked(m_LastPlacement);
}

void AdsManagerBase::OnRewardedAdReceivedRewardEvent(const std::string&, const platform::AdReward&) {
    DebugLog("Rewarded ad received reward");
    // Tells OnRewardedAdDismissedEvent that the video was earned. In the usual order the success
    // is raised now and the close event follows at the dismissal; when the dismissal came first,
    // the close event is not raised.
    m_RewardVideoRewardClaimed = true;
    if (m_DismissalPending) {
        // Dismissed first, rewarded after: the failure is reported, flagged, then the success.
        m_DismissalPending = false;
        // True only while this failure is being raised, so that a listener can tell it from a
        // final one. The pending flag is already down, so a new request made by a callback does
        // not report the same failure again.
        m_IsRewardFollowing = true;
        RaiseRewardVideoEvent(OnRewardVideoFailed);
        m_IsRewardFollowing = false;
    }
    RaiseRewardVideoEvent(OnRewardVideoSuccess);
}

void AdsManagerBase::OnRewardedAdDismissedEvent(const std::string&) {
    DebugLog("Rewarded ad dismissed");
    // The next video is requested before the close callback runs, so loading does not wait for the
    // game's reaction.
    LoadRewardedAd();
    // A claimed reward ends in the close event. Without one nothing is raised yet, because the
    // reward may still arrive; Update reports the failure if the deadline passes first.
    if (m_RewardVideoRewardClaimed) {
        RaiseRewardVideoEvent(OnRewardVideoClose);
        return;
    }
    m_DismissalPending = true;
    m_DismissalDeadline = engine::Time::UnscaledTime() + k_LateRewardWaitSeconds;
}

void AdsManagerBase::OnRewardedAdFailedToDisplayEvent(const std::string&, int i_ErrorCode) {
    DebugLog("Rewarded ad failed to display with error code: " + std::to_string(i_ErrorCode));
    // Raised at once, without the wait for a late reward that a dismissal gets.
    RaiseRewardVideoEvent(OnRewardVideoFailed);
    LoadRewardedAd();
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardAdsFailed(m_LastPlacement);
}

// ---- banner and medium rectangle

void AdsManagerBase::ShowBanner() {
    const AdSettingsEditor* settings = m_AdSettings();
    // The flag keeps repeated calls from reaching the SDK: a call that finds the banner marked as
    // showing only logs. HideBanner mirrors this.
    if (!m_IsBannerShowing && m_Sdk && settings) m_Sdk->ShowBanner(settings->BannerAdUnitId);
    m_IsBannerShowing = true;
    DebugLog(std::string("ToggleBannerVisibility ") + TrueOrFalse(m_IsBannerShowing));
}

void AdsManagerBase::HideBanner() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_IsBannerShowing && m_Sdk && settings) m_Sdk->HideBanner(settings->BannerAdUnitId);
    m_IsBannerShowing = false;
    DebugLog(std::string("ToggleBannerVisibility ") + TrueOrFalse(m_IsBannerShowing));
}

void AdsManagerBase::ToggleBannerVisibility() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings) {
        if (m_IsBannerShowing) {
            m_Sdk->HideBanner(settings->BannerAdUnitId);
        } else {
            m_Sdk->ShowBanner(settings->BannerAdUnitId);
        }
    }
    // Flipped after the SDK call, because the branch above chooses between hiding and showing by
    // the old value.
    m_IsBannerShowing = !m_IsBannerShowing;
    DebugLog(std::string("ToggleBannerVisibility ") + TrueOrFalse(m_IsBannerShowing));
}

void AdsManagerBase::ToggleMRecVisibility() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings) {
        if (m_IsMRecShowing) {
            m_Sdk->HideMRec(settings->MRecAdUnitId);
        } else {
            m_Sdk->ShowMRec(settings->MRecAdUnitId);
        }
    }
    // There is no separate show or hide for this rectangle here, so a caller that needs a given
    // state must know the current one before toggling.
    m_IsMRecShowing = !m_IsMRecShowing;
}

// ---- rewarded interstitials

void AdsManagerBase::ShowRewardedInterstitialAd() {
    const AdSettingsEditor* settings = m_AdSettings();
    if (m_Sdk && settings && m_Sdk->IsRewardedInterstitialAdReady(settings->RewardedInterstitialAdUnitId)) {
        DebugLog("Showing Rewarded InterstitialAd");
        m_Sdk->ShowRewardedInterstitialAd(settings->RewardedInterstitialAdUnitId);
    } else {
        DebugLog(" Rewarded InterstitialAd Ad not ready");
    }
}

void AdsManagerBase::OnRewardedInterstitialAdLoadedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad loaded");
    // Brings the wait after the next failure back to 2 seconds.
    m_RewardedInterstitialRetryAttempt = 0;
}

void AdsManagerBase::OnRewardedInterstitialAdLoadFailedEvent(const std::string&, int i_ErrorCode) {
    // This format has no retry limit: each failure schedules another load. The waits run 2, 4, 8
    // and so on, and stay at 64 seconds from the sixth failure in a row until a load succeeds.
    ++m_RewardedInterstitialRetryAttempt;
    StartCoroutine(
        LoadAfter(RetryDelay(m_RewardedInterstitialRetryAttempt), &AdsManagerBase::LoadRewardedInterstitialAd));
    DebugLog("Rewarded interstitial ad failed to load with error code: " + std::to_string(i_ErrorCode));
}

void AdsManagerBase::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&, int i_ErrorCode) {
    DebugLog("Rewarded interstitial ad failed to display with error code: " + std::to_string(i_ErrorCode));
    LoadRewardedInterstitialAd();
}

void AdsManagerBase::OnRewardedInterstitialAdDisplayedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad displayed");
}

void AdsManagerBase::OnRewardedInterstitialAdClickedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad clicked");
}

void AdsManagerBase::OnRewardedInterstitialAdDismissedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad dismissed");
    // The ad just shown is used up, so the next one is requested straight away, without a retry
    // delay.
    LoadRewardedInterstitialAd();
}

void AdsManagerBase::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const platform::AdReward&) {
    DebugLog("Rewarded interstitial ad received reward");
}

}  // namespace CopperleafSDK
