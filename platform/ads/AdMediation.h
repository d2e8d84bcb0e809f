#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "platform/ads/AdScreenPosition.h"
#include "platform/ads/FullscreenAdCallbacks.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace platform {

// The ad-mediation SDK as the game uses it: a key, initialisation and its notification, three
// full-screen formats (load, ready, show, and their callbacks), a banner and a medium rectangle.
// The framework talks only to this interface; each scene has one, made on first use (the
// simulated network unless a factory for another SDK was set) and driven by the scene's frame
// loop, which is where every callback is delivered.
class AdMediation : public engine::SceneSystem {
public:
    using Factory = std::function<std::unique_ptr<AdMediation>()>;

    ~AdMediation() override = default;

    static AdMediation& Of(engine::Scene& scene);
    // Drops the scene's SDK without callbacks. Not while a component of the scene still uses it.
    static void Release(engine::Scene& scene);
    // Makes the SDK of scenes that have none yet; empty goes back to the simulated network.
    static void SetFactory(Factory factory);

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    engine::Event<> OnSdkInitializedEvent;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    FullscreenAdCallbacks InterstitialCallbacks;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    FullscreenAdCallbacks RewardedCallbacks;

    virtual void LoadRewardedInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedInterstitialAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedInterstitialAd(const std::string& adUnitId) = 0;
    FullscreenAdCallbacks RewardedInterstitialCallbacks;

    // A banner is created hidden.
    virtual void CreateBanner(const std::string& adUnitId, AdScreenPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // So is a medium rectangle.
    virtual void CreateMRec(const std::string& adUnitId, AdScreenPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
};

}  // namespace platform
