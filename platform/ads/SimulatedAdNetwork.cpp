/*
 * Acts as an ad-mediation SDK run wholly by the frame loop: a request changes state or puts a
 * closure on m_Calls, and AfterUpdate runs the closures that are due, which is where the callbacks
 * are raised. A load goes from Load to FinishLoad and leaves its unit Ready; a show spends that
 * and goes through Show, Display, EndCountdown and Hide. m_Showing holds the single full-screen
 * ad, and its serial lets a late closure notice that its ad has gone. Loads and shows before
 * initialization end in failure callbacks. Banners and medium rectangles are plain map entries
 * without delays or callbacks.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork() : SimulatedAdNetwork(SimulatedAdsSettings::Asset()) {}

// The settings are copied, so edits through Settings() stay with this network and do not reach the
// shared asset.
SimulatedAdNetwork::SimulatedAdNetwork(const SimulatedAdsSettings& i_Settings) : m_Settings(i_Settings) {}

SimulatedAdNetwork* SimulatedAdNetwork::Of(engine::Scene& scene) {
    // The HUD and the screens ask several times a frame; the scene keeps the typed answer, where
    // a cast from the SDK would walk the type tree at every call.
    if (SimulatedAdNetwork* found = scene.FindOwnedSystem<SimulatedAdNetwork>()) return found;
    return dynamic_cast<SimulatedAdNetwork*>(&AdMediation::Of(scene));
}

double SimulatedAdNetwork::Now() { return engine::Time::UnscaledTime(); }

// The comparison is strict: at a rate of 0.25 a draw of 0.1 succeeds and a draw of 0.25 does not.
bool SimulatedAdNetwork::Chance(float i_Rate) const {
    if (i_Rate <= 0.0f) return false;
    if (i_Rate >= 1.0f) return true;
    return engine::Random::Value() < i_Rate;
}

// Turns a delay into a deadline on the unscaled clock: 0.5 asked for at 12.0 is due at 12.5. A
// negative delay counts as 0.
void SimulatedAdNetwork::After(float i_Seconds, std::function<void()> i_Call) {
    m_Calls.Schedule(Now() + std::max(0.0f, i_Seconds), std::move(i_Call));
}

FullscreenAdCallbacks& SimulatedAdNetwork::CallbacksOf(AdFormat i_Format) {
    switch (i_Format) {
        case AdFormat::Interstitial: return InterstitialCallbacks;
        case AdFormat::Rewarded: return RewardedCallbacks;
        case AdFormat::RewardedInterstitial: return RewardedInterstitialCallbacks;
    }
    return InterstitialCallbacks;
}

void SimulatedAdNetwork::AfterUpdate(float, float) {
    const double now = Now();
    // Runs before the refresh below because these calls can set, end or clear m_Showing.
    m_Calls.RunDue(now);
    if (m_Showing && m_Showing->Displayed && !m_Showing->CountdownEnded) {
        m_Showing->SecondsLeft = static_cast<float>(std::max(0.0, m_CountdownEndsAt - now));
    }
}

// ---- start-up

void SimulatedAdNetwork::SetSdkKey(const std::string& sdkKey) { m_SdkKey = sdkKey; }

void SimulatedAdNetwork::InitializeSdk() {
    if (m_Initializing) return;
    if (m_Initialized) {
        // A manager made after the start still hears of it.
        After(0.0f, [this] { OnSdkInitializedEvent.Raise(); });
        return;
    }
    if (m_SdkKey.empty()) engine::Log::Warning("[SimulatedAds] InitializeSdk without an SDK key");
    m_Initializing = true;
    After(m_Settings.InitializationDelay, [this] {
        // Both flags change before the event, so a handler can start loading from inside it.
        m_Initializing = false;
        m_Initialized = true;
        OnSdkInitializedEvent.Raise();
    });
}

// ---- loading

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
void SimulatedAdNetwork::LoadRewardedInterstitialAd(const std::string& adUnitId) {
    Load(AdFormat::RewardedInterstitial, adUnitId);
}

bool SimulatedAdNetwork::IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
bool SimulatedAdNetwork::IsRewardedInterstitialAdReady(const std::string& adUnitId) const {
    return IsReady(adUnitId);
}

// Units are keyed by id alone, so the three formats share one state per id. Using find keeps a
// mere question from creating a unit.
bool SimulatedAdNetwork::IsReady(const std::string& i_AdUnitId) const {
    const auto found = m_Units.find(i_AdUnitId);
    return m_Initialized && found != m_Units.end() && found->second.Ready;
}

void SimulatedAdNetwork::Load(AdFormat i_Format, const std::string& i_AdUnitId) {
    m_LoadRequests.push_back({i_Format, i_AdUnitId, static_cast<float>(Now())});
    if (!m_Initialized) {
        // The outcome is fixed at the time of the request. With the default settings, a load made
        // 0.8 s after InitializeSdk fails at 1.3 s, although the network is ready from 1.0 s.
        After(m_Settings.LoadLatency, [this, i_Format, i_AdUnitId] {
            CallbacksOf(i_Format).OnAdLoadFailedEvent.Raise(i_AdUnitId, AdErrorCode::NotInitialized);
        });
        return;
    }
    Unit& unit = m_Units[i_AdUnitId];
    if (unit.Loading) return;  // the answer to the load under way serves this one too
    if (unit.Ready) {
        After(0.0f, [this, i_Format, i_AdUnitId] { CallbacksOf(i_Format).OnAdLoadedEvent.Raise(i_AdUnitId); });
        return;
    }
    unit.Loading = true;
    After(m_Settings.LoadLatency, [this, i_Format, i_AdUnitId] { FinishLoad(i_Format, i_AdUnitId); });
}

// The unit's flags are settled before either event. A handler may therefore show the ad at once,
// or retry a failed load, which Load would swallow if Loading were still set.
void SimulatedAdNetwork::FinishLoad(AdFormat i_Format, const std::string& i_AdUnitId) {
    Unit& unit = m_Units[i_AdUnitId];
    unit.Loading = false;
    if (Chance(m_Settings.FillRate)) {
        unit.Ready = true;
        CallbacksOf(i_Format).OnAdLoadedEvent.Raise(i_AdUnitId);
    } else {
        CallbacksOf(i_Format).OnAdLoadFailedEvent.Raise(i_AdUnitId, m_Settings.LoadErrorCode);
    }
}

// ---- showing

void SimulatedAdNetwork::ShowInterstitial(const std::string& adUnitId) { Show(AdFormat::Interstitial, adUnitId, ""); }
void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}
void SimulatedAdNetwork::ShowRewardedInterstitialAd(const std::string& adUnitId) {
    Show(AdFormat::RewardedInterstitial, adUnitId, "");
}

void SimulatedAdNetwork::FailDisplay(AdFormat i_Format, const std::string& i_AdUnitId, int i_ErrorCode) {
    After(0.0f, [this, i_Format, i_AdUnitId, i_ErrorCode] {
        CallbacksOf(i_Format).OnAdDisplayFailedEvent.Raise(i_AdUnitId, i_ErrorCode);
    });
}

void SimulatedAdNetwork::Show(AdFormat i_Format, const std::string& i_AdUnitId, const std::string& i_Placement) {
    if (!m_Initialized) return FailDisplay(i_Format, i_AdUnitId, AdErrorCode::NotInitialized);
    // m_Showing is filled by Show itself, before the ad is displayed, so a second show in the same
    // frame is refused here.
    if (m_Showing) return FailDisplay(i_Format, i_AdUnitId, AdErrorCode::FullscreenAdShowing);
    if (!IsReady(i_AdUnitId)) return FailDisplay(i_Format, i_AdUnitId, AdErrorCode::AdNotReady);
    // Spent before the display draw, so an ad that fails to display is used up too and the unit
    // needs a new load.
    m_Units[i_AdUnitId].Ready = false;  // an ad is shown once
    if (Chance(m_Settings.DisplayFailRate)) return FailDisplay(i_Format, i_AdUnitId, m_Settings.DisplayErrorCode);

    ShowingAd showing;
    showing.Format = i_Format;
    showing.AdUnitId = i_AdUnitId;
    showing.Placement = i_Placement;
    showing.Duration = m_Settings.AdDuration;
    showing.SecondsLeft = m_Settings.AdDuration;
    showing.Serial = m_NextSerial++;
    m_Showing = showing;
    m_RewardOwed = false;
    After(0.0f, [this, serial = showing.Serial] { Display(serial); });
}

void SimulatedAdNetwork::Display(std::uint64_t i_Serial) {
    if (!IsShowing(i_Serial)) return;
    m_Showing->Displayed = true;
    m_CountdownEndsAt = Now() + std::max(0.0f, m_Showing->Duration);
    const AdFormat format = m_Showing->Format;
    const std::string unitId = m_Showing->AdUnitId;
    After(m_Showing->Duration, [this, i_Serial] { EndCountdown(i_Serial); });
    // An early close must fall strictly before the end. With 2 s of a 5 s ad the viewer leaves at
    // 2 s; with 5 s of 5 s the ad is watched through.
    if (m_Settings.ViewerChoice == ViewerChoice::CloseEarly && m_Settings.CloseEarlyAfter < m_Showing->Duration) {
        After(m_Settings.CloseEarlyAfter, [this, i_Serial] {
            // Read when the call is due, so a person who takes over after the ad appeared is not
            // cut off.
            if (!m_Interactive) Hide(i_Serial);
        });
    }
    // Click needs Displayed, which is set above, and only queues its event, so the displayed event
    // still goes out first.
    if (Chance(m_Settings.ClickRate)) Click();
    CallbacksOf(format).OnAdDisplayedEvent.Raise(unitId);
}

void SimulatedAdNetwork::EndCountdown(std::uint64_t i_Serial) {
    if (!IsShowing(i_Serial)) return;
    m_Showing->CountdownEnded = true;
    m_Showing->SecondsLeft = 0.0f;
    const AdFormat format = m_Showing->Format;
    const std::string unitId = m_Showing->AdUnitId;
    // Queued rather than called, so the reward is raised, or noted as owed, before Hide looks at
    // m_RewardOwed.
    if (!m_Interactive) After(0.0f, [this, i_Serial] { Hide(i_Serial); });
    if (!IsRewarding(format)) return;
    if (m_Settings.RewardAfterDismissal) {
        m_RewardOwed = true;
    } else {
        Reward(format, unitId);
    }
}

// A second request for the same showing, such as two taps on the close button, finds the serial
// gone and does nothing.
void SimulatedAdNetwork::Hide(std::uint64_t i_Serial) {
    if (!IsShowing(i_Serial)) return;
    const AdFormat format = m_Showing->Format;
    const std::string unitId = m_Showing->AdUnitId;
    // Cleared before the hidden event so that its handler can show the next ad. Format and unit id
    // are copied out first because this destroys them.
    m_Showing.reset();
    if (m_RewardOwed) {
        m_RewardOwed = false;
        // Not tied to a serial: the ad is already gone, and the reward must arrive even if another
        // one is up by then.
        After(m_Settings.LateRewardDelay, [this, format, unitId] { Reward(format, unitId); });
    }
    CallbacksOf(format).OnAdHiddenEvent.Raise(unitId);
}

void SimulatedAdNetwork::Reward(AdFormat i_Format, const std::string& i_AdUnitId) {
    CallbacksOf(i_Format).OnAdReceivedRewardEvent.Raise(i_AdUnitId, AdReward{k_RewardLabel, k_RewardAmount});
}

void SimulatedAdNetwork::Close() {
    if (!m_Showing || !m_Showing->Displayed) return;
    After(0.0f, [this, serial = m_Showing->Serial] { Hide(serial); });
}

void SimulatedAdNetwork::Click() {
    if (!m_Showing || !m_Showing->Displayed) return;
    const AdFormat format = m_Showing->Format;
    const std::string unitId = m_Showing->AdUnitId;
    // Carries its own copies, so a tap is still reported if the ad closes first.
    After(0.0f, [this, format, unitId] { CallbacksOf(format).OnAdClickedEvent.Raise(unitId); });
}

// ---- banner and medium rectangle

AdView* SimulatedAdNetwork::FindView(std::map<std::string, AdView>& i_Views, const std::string& i_AdUnitId,
                                     const char* i_Kind) {
    const auto found = i_Views.find(i_AdUnitId);
    if (found != i_Views.end()) return &found->second;
    engine::Log::Warning("[SimulatedAds] The {} {} was never created", i_Kind, i_AdUnitId);
    return nullptr;
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, AdScreenPosition position) {
    // Creating an existing banner again resets it: hidden, with the default background and the new
    // position.
    m_Banners[adUnitId] = AdView{position, engine::Color{0.0f}, false};
}

void SimulatedAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) {
    if (AdView* view = FindView(m_Banners, adUnitId, "banner")) view->BackgroundColor = color;
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    if (AdView* view = FindView(m_Banners, adUnitId, "banner")) view->Visible = true;
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    if (AdView* view = FindView(m_Banners, adUnitId, "banner")) view->Visible = false;
}

void SimulatedAdNetwork::CreateMRec(const std::string& adUnitId, AdScreenPosition position) {
    m_MRecs[adUnitId] = AdView{position, engine::Color{0.0f}, false};
}

void SimulatedAdNetwork::ShowMRec(const std::string& adUnitId) {
    if (AdView* view = FindView(m_MRecs, adUnitId, "medium rectangle")) view->Visible = true;
}

void SimulatedAdNetwork::HideMRec(const std::string& adUnitId) {
    if (AdView* view = FindView(m_MRecs, adUnitId, "medium rectangle")) view->Visible = false;
}

// The pointer shows later changes and lasts as long as the network, since map entries do not move
// and none is erased.
const AdView* SimulatedAdNetwork::Banner(const std::string& adUnitId) const {
    const auto found = m_Banners.find(adUnitId);
    return found == m_Banners.end() ? nullptr : &found->second;
}

const AdView* SimulatedAdNetwork::MRec(const std::string& adUnitId) const {
    const auto found = m_MRecs.find(adUnitId);
    return found == m_MRecs.end() ? nullptr : &found->second;
}

}  // namespace platform
