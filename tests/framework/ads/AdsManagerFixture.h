#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AdSettingsEditor.h"
#include "framework/core/GameSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/framework/ads/RecordingAnalytics.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <functional>

namespace brawl_tests {

// The shipped settings, a simulated network with plain timings (start 1 s, load 0.5 s, ads of
// 5 s), a recording analytics manager and the ads manager, which StartAds() brings up.
class AdsManagerFixture : public ConfigAssetFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ConfigAssetFixture::SetUp();
        ClearAdsEvents();
        platform::SimulatedAdsSettings settings;
        settings.InitializationDelay = 1.0f;
        settings.LoadLatency = 0.5f;
        settings.AdDuration = 5.0f;
        settings.CloseEarlyAfter = 2.0f;
        settings.LateRewardDelay = 0.1f;
        network.Settings() = settings;
    }
    void TearDown() override {
        runner.Shutdown();
        ClearAdsEvents();
    }
    static void ClearAdsEvents() {
        using CopperleafSDK::AdsManagerBase;
        AdsManagerBase::OnRewardVideoAvailabilityChange.Clear();
        AdsManagerBase::OnRewardVideoSuccess.Clear();
        AdsManagerBase::OnRewardVideoFailed.Clear();
        AdsManagerBase::OnRewardVideoOpen.Clear();
        AdsManagerBase::OnRewardVideoClose.Clear();
    }

    CopperleafSDK::AdSettingsEditor& Settings() { return CopperleafSDK::GameSettings::Instance()->AdSettings; }

    // Creates the managers and waits until the network has started and its first loads are in.
    void StartAds() {
        analytics = scene.CreateGameObject("Analytics")->AddComponent<RecordingAnalytics>();
        ads = scene.CreateGameObject("Ads")->AddComponent<CopperleafSDK::AdsManager>();
        runner.Step(1);
        StepSeconds(network.Settings().InitializationDelay + network.Settings().LoadLatency + 2 * kFrame);
    }
    void StepSeconds(float i_Seconds) { runner.Step(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }
    // Steps until the condition holds; false when it has not after this many seconds.
    bool StepUntil(const std::function<bool()>& i_Condition, float i_MaxSeconds) {
        for (int frame = 0; frame < static_cast<int>(i_MaxSeconds * 60.0f); ++frame) {
            if (i_Condition()) return true;
            runner.Step(1);
        }
        return i_Condition();
    }

    ShippedAssets shipped;
    engine::HeadlessRunner runner{5};
    engine::Scene& scene = runner.scene();
    platform::SimulatedAdNetwork& network = *platform::SimulatedAdNetwork::Of(scene);
    engine::LogCapture log;
    RecordingAnalytics* analytics = nullptr;
    CopperleafSDK::AdsManager* ads = nullptr;
};

}  // namespace brawl_tests
