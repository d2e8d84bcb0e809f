#pragma once

#include "platform/ads/AdCallQueue.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdLoadRequest.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdView.h"
#include "platform/ads/ShowingAd.h"
#include "platform/ads/SimulatedAdsSettings.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace platform {

// The stand-in for the ad-mediation SDK. Loads take `LoadLatency` and fill by `FillRate`; a shown
// ad is reported displayed in the next frame and plays a countdown of `AdDuration` real seconds;
// the simulated viewer then acts as `ViewerChoice` says. In a window a person watches instead
// (SetInteractive): the ad stays up until Close(). Every callback comes from AfterUpdate, in the
// frame loop; every random draw comes from engine::Random, and a chance of exactly 0 or 1 draws
// nothing, so the default network leaves a seeded run's randomness untouched.
class SimulatedAdNetwork final : public AdMediation {
public:
    static constexpr const char* k_RewardLabel = "Reward";
    static constexpr int k_RewardAmount = 1;

    // With the "SimulatedAds" asset's settings.
    SimulatedAdNetwork();
    explicit SimulatedAdNetwork(const SimulatedAdsSettings& i_Settings);

    // The scene's SDK when it is the simulated network (it is made on first use); null when a
    // factory made another SDK.
    static SimulatedAdNetwork* Of(engine::Scene& scene);

    // Changes take effect from the next request.
    SimulatedAdsSettings& Settings() { return m_Settings; }
    const SimulatedAdsSettings& Settings() const { return m_Settings; }

    void SetSdkKey(const std::string& sdkKey) override;
    bool HasSdkKey() const { return !m_SdkKey.empty(); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return m_Initialized; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void LoadRewardedInterstitialAd(const std::string& adUnitId) override;
    bool IsRewardedInterstitialAdReady(const std::string& adUnitId) const override;
    void ShowRewardedInterstitialAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, AdScreenPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, AdScreenPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    // A person at the window decides instead of the simulated viewer: the countdown runs, a
    // rewarded ad pays when it ends, and the ad stays up until Close().
    void SetInteractive(bool i_Interactive) { m_Interactive = i_Interactive; }
    bool IsInteractive() const { return m_Interactive; }

    // What is on screen, for the window to draw; none when no full-screen ad is up.
    const std::optional<ShowingAd>& Showing() const { return m_Showing; }
    // The close button: the ad is dismissed in the next frame; before its countdown ends a
    // rewarded ad does not pay.
    void Close();
    // The viewer taps the ad.
    void Click();

    // Null for a unit that was never created.
    const AdView* Banner(const std::string& adUnitId) const;
    const AdView* MRec(const std::string& adUnitId) const;

    const std::vector<AdLoadRequest>& LoadRequests() const { return m_LoadRequests; }

    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Unit {
        bool Loading = false;
        bool Ready = false;
    };

    FullscreenAdCallbacks& CallbacksOf(AdFormat i_Format);
    static bool IsRewarding(AdFormat i_Format) { return i_Format != AdFormat::Interstitial; }
    static double Now();
    bool Chance(float i_Rate) const;
    void After(float i_Seconds, std::function<void()> i_Call);

    void Load(AdFormat i_Format, const std::string& i_AdUnitId);
    void FinishLoad(AdFormat i_Format, const std::string& i_AdUnitId);
    bool IsReady(const std::string& i_AdUnitId) const;
    void Show(AdFormat i_Format, const std::string& i_AdUnitId, const std::string& i_Placement);
    void FailDisplay(AdFormat i_Format, const std::string& i_AdUnitId, int i_ErrorCode);
    void Display(std::uint64_t i_Serial);
    void EndCountdown(std::uint64_t i_Serial);
    void Hide(std::uint64_t i_Serial);
    bool IsShowing(std::uint64_t i_Serial) const { return m_Showing && m_Showing->Serial == i_Serial; }
    void Reward(AdFormat i_Format, const std::string& i_AdUnitId);

    AdView* FindView(std::map<std::string, AdView>& i_Views, const std::string& i_AdUnitId, const char* i_Kind);

    SimulatedAdsSettings m_Settings;
    std::string m_SdkKey;
    bool m_Initializing = false;
    bool m_Initialized = false;
    bool m_Interactive = false;
    std::map<std::string, Unit> m_Units;
    std::optional<ShowingAd> m_Showing;
    std::uint64_t m_NextSerial = 1;
    double m_CountdownEndsAt = 0.0;
    bool m_RewardOwed = false;  // the countdown ended; the reward waits for the dismissal
    std::map<std::string, AdView> m_Banners;
    std::map<std::string, AdView> m_MRecs;
    std::vector<AdLoadRequest> m_LoadRequests;
    AdCallQueue m_Calls;
};

}  // namespace platform
