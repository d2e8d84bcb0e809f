/*
 * Checks how Utils turns a store id into a link, opens it and reports the opening. The fixture
 * puts a recording analytics component on the managers holder, so a call to Utils can be followed
 * through the log lines it writes and the events it reports. Both ways of opening a page run
 * through the same table of expectations, and the last tests cover the game's own settings and a
 * holder without analytics.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GeneralEditor.h"
#include "framework/core/Managers.h"
#include "framework/util/Utils.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace CopperleafSDK {
namespace {

using engine::LogLevel;

// Keeps what the store links report instead of sending it.
class RecordingAnalytics : public AnalyticsManager {
public:
    // Stores the event name and id as a pair and does not call the base class, so a report ends
    // here.
    void LogEvent(const std::string& i_Event, const std::string& i_GooglePlayId) override {
        Events.emplace_back(i_Event, i_GooglePlayId);
    }
    std::vector<std::pair<std::string, std::string>> Events;
};

class UtilsStoreLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics = scene.CreateGameObject("Analytics")->AddComponent<RecordingAnalytics>();
        scene.CreateGameObject("Managers")->AddComponent<Managers>()->Analytics = analytics;
        // Runs after the components are added, so lines logged during setup cannot disturb tests
        // that expect an empty or exact log.
        log.Clear();
    }

    // Declared first, so the sandbox is in place before the runner starts and is destroyed after
    // it.
    brawl_tests::DataFolderSandbox sandbox;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    RecordingAnalytics* analytics = nullptr;
    engine::LogCapture log;
};

TEST_F(UtilsStoreLinksTest, TheStoreLinkIsTheMarketAddressOfTheIdAndAnEmptyIdGivesNothing) {
    EXPECT_EQ(Utils::GetUrlStore("com.copperleaf.brawl", "ignored"), "market://details?id=com.copperleaf.brawl");
    EXPECT_TRUE(log.Lines().empty());

    // The second argument does not stand in for a missing id: even with "1234" the result is empty
    // and an error is logged.
    EXPECT_EQ(Utils::GetUrlStore("", "1234"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Utils-GetUrlStore GooglePlayId is Empty"));
}

// One way of opening a page with its expected event and error text. Both functions share a
// signature, so a plain function pointer is enough to drive them from one loop.
struct StoreOpening {
    const char* Name;
    void (*Open)(const std::string&, const std::string&);
    const char* AnalyticsEvent;
    const char* EmptyIdError;
};

const StoreOpening kStoreOpenings[] = {
    {"store page", &Utils::OpenUrlStore, "OpenStoreURL", "Utils-OpenUrlStore GooglePlayId is Empty"},
    {"cross promotion", &Utils::OpenCrossPromoUrlStore, "OpenCrossPromoUrlStore",
     "Utils-OpenCrossPromoUrlStore GooglePlayId is Empty"},
};

TEST_F(UtilsStoreLinksTest, OpeningAStorePageOpensTheLinkLogsItAndReportsTheId) {
    for (const StoreOpening& opening : kStoreOpenings) {
        SCOPED_TRACE(opening.Name);
        // The log and the events are both reset for each row; otherwise the exact comparisons
        // below would also see the previous row's entries.
        log.Clear();
        analytics->Events.clear();

        opening.Open("com.other.game", "ignored");

        EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                                 "Opening market://details?id=com.other.game",
                                                 "OpenStore: market://details?id=com.other.game",
                                             }));
        EXPECT_EQ(analytics->Events,
                  (std::vector<std::pair<std::string, std::string>>{{opening.AnalyticsEvent, "com.other.game"}}));
    }
}

TEST_F(UtilsStoreLinksTest, AnEmptyIdOpensNothingAndReportsNothing) {
    for (const StoreOpening& opening : kStoreOpenings) {
        SCOPED_TRACE(opening.Name);
        log.Clear();

        opening.Open("", "1234");

        // Compares the full list, so exactly one error is allowed, and it must name the function
        // that was called.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{opening.EmptyIdError});
        EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
    }
    // The events are not cleared between rows, so one check after the loop covers both openings.
    EXPECT_TRUE(analytics->Events.empty());
}

TEST_F(UtilsStoreLinksTest, TheGameOpensItsOwnStorePageFromItsSettings) {
    GeneralEditor general;
    // Only the id is set, and the event below is the store page's one, not that of the cross
    // promotion.
    general.GooglePlayId = "com.copperleaf.brawl";

    general.OpenAppStoreURL();

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opening market://details?id=com.copperleaf.brawl"));
    EXPECT_EQ(analytics->Events,
              (std::vector<std::pair<std::string, std::string>>{{"OpenStoreURL", "com.copperleaf.brawl"}}));
}

TEST_F(UtilsStoreLinksTest, WithoutAnAnalyticsManagerThePageStillOpens) {
    // Only the holder's pointer is cleared. The component still lives in the scene, so the empty
    // Events at the end shows that it is not found by another route.
    Managers::Instance()->Analytics = nullptr;

    Utils::OpenUrlStore("com.other.game", "");

    EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenStore: market://details?id=com.other.game"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Utils: no analytics manager on the managers holder; OpenStoreURL is not reported"));
    EXPECT_TRUE(analytics->Events.empty());
}

}  // namespace
}  // namespace CopperleafSDK
