/*
 * Turns each report into one line of text, appended in call order, so a test can compare a whole
 * sequence of reports with a list.
 */
#pragma once

#include "framework/analytics/AnalyticsManager.h"

#include <string>
#include <vector>

namespace brawl_tests {

// An analytics manager that only writes down the advertisement reports it is given: no back end
// starts and no level event is heard.
class RecordingAnalytics : public CopperleafSDK::AnalyticsManager {
public:
    std::vector<std::string> Reports;

    void LogRewardAdsClicked(const std::string& i_Placement) override { Add("RewardClicked", i_Placement); }
    void LogRewardAdsSuccess(const std::string& i_Placement) override { Add("RewardSuccess", i_Placement); }
    void LogRewardAdsFailed(const std::string& i_Placement) override { Add("RewardFailed", i_Placement); }
    void LogInterestialShowing(const std::string& i_Placement) override { Add("InterstitialShowing", i_Placement); }
    void LogInterestialFailed(const std::string& i_Placement) override { Add("InterstitialFailed", i_Placement); }
    // The value is cut to a whole number, so 2.9 is written as 2.
    void LogAnalyticsEvent(CopperleafSDK::eAnalyticsEvents i_Event, float i_FloatDetails) override {
        Reports.push_back(std::string(CopperleafSDK::ToString(i_Event)) + " " + std::to_string(static_cast<int>(i_FloatDetails)));
    }

protected:
    // These empty overrides replace the base class's start-up and its subscribing and
    // unsubscribing.
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}

private:
    // The inner parentheses build a std::string first, as two C strings cannot be added. An empty
    // placement leaves a trailing blank, as in "RewardFailed ".
    void Add(const char* i_Kind, const std::string& i_Placement) { Reports.push_back(i_Kind + (" " + i_Placement)); }
};

}  // namespace brawl_tests
