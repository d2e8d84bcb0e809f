/*
 * Turns calls on the three analytics interfaces into data a test can compare: lines of text for
 * game analytics and app events, whole configurations for attribution. Nothing is sent or written
 * to disk. A test installs a recorder, drives the code under test, then reads the public vectors
 * and counters, which keep growing in call order until the test clears them.
 */
#pragma once

#include "platform/analytics/AppEventsBackEnd.h"
#include "platform/analytics/AttributionBackEnd.h"
#include "platform/analytics/GameAnalyticsBackEnd.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace brawl_tests {

// Back ends that write down what reaches them as one short line per event.
class RecordingGameAnalytics : public platform::GameAnalyticsBackEnd {
public:
    std::vector<std::string> Events;
    // Counts the calls rather than setting a flag, so a second initialization is visible.
    int Initialized = 0;

    void Initialize() override { ++Initialized; }
    void NewDesignEvent(const std::string& eventId) override { Events.push_back("design " + eventId); }
    void NewDesignEvent(const std::string& eventId, float value) override {
        Events.push_back(fmt::format("design {} {}", eventId, value));
    }
    void NewProgressionEvent(platform::ProgressionStatus status, const std::string& progression01) override {
        Events.push_back(fmt::format("progression {} {}", ToString(status), progression01));
    }
    void NewProgressionEvent(platform::ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override {
        Events.push_back(fmt::format("progression {} {} {}", ToString(status), progression01, progression02));
    }
    void NewAdEvent(platform::AdAction action, platform::AdType type, const std::string& adSdkName,
                    const std::string& adPlacement) override {
        // The placement is quoted so that an empty one still shows, as ''.
        Events.push_back(fmt::format("ad {} {} {} '{}'", ToString(action), ToString(type), adSdkName, adPlacement));
    }
};

class RecordingAppEvents : public platform::AppEventsBackEnd {
public:
    std::vector<std::string> Events;
    int Initialized = 0;
    // What IsInitialized answers. Initialize leaves it alone, so a test sets it to false to
    // imitate a service that is still starting. LogAppEvent does not look at it and records in
    // either state.
    bool Ready = true;

    void Initialize() override { ++Initialized; }
    bool IsInitialized() const override { return Ready; }
    // "name value {key=value, ...}", with "-" for an absent value or dictionary.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<platform::AppEventParameters>& parameters) override {
        // For example, "Level_Started" without a value and with fb_level 6 gives "Level_Started -
        // {fb_level=6}". An empty dictionary gives "{}", which keeps it apart from an absent one.
        std::string line = name + " " + (valueToSum ? fmt::format("{}", *valueToSum) : "-") + " ";
        if (!parameters) {
            line += "-";
        } else {
            std::vector<std::string> pairs;
            for (const auto& [key, value] : *parameters) {
                // The generic lambda formats whichever type the variant holds, so each alternative
                // must be one fmt can print. Pairs follow the dictionary's own iteration order.
                pairs.push_back(key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
            }
            line += "{" + fmt::format("{}", fmt::join(pairs, ", ")) + "}";
        }
        Events.push_back(line);
    }
};

class RecordingAttribution : public platform::AttributionBackEnd {
public:
    // Holds copies, so entries stay valid after the caller's configuration is gone.
    std::vector<platform::AttributionConfig> Starts;

    void Start(const platform::AttributionConfig& config) override { Starts.push_back(config); }
};

}  // namespace brawl_tests
