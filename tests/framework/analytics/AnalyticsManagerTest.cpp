/*
 * Checks what the analytics manager sends to its three back ends, which are replaced here by
 * recorders that turn each call into a line of text. The fixture adds a configuration, settings
 * and a stored level, installs the recorders and then starts a manager. Tests raise the static
 * game-flow events or call the manager's methods directly and compare the recorded lines. Reports
 * arrive within the call itself, so no frame is stepped between raising and checking; frames
 * matter for starting and removing managers.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "platform/analytics/AttributionComponent.h"
#include "tests/framework/analytics/RecordingBackEnds.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::AnalyticsManager;
using CopperleafSDK::eAnalyticsEvents;
using CopperleafSDK::GameManagerBase;
using Strings = std::vector<std::string>;

// Ten authored levels and a stored counter of 23: the template index (3) and the counter (23)
// differ, so every event shows which of the two it carries.
class AnalyticsManagerTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        auto config = std::make_unique<CopperleafSDK::GameConfig>();
        // With ten levels the stored counter of 23 wraps round to index 3, the remainder of 23 /
        // 10. A counter below ten would leave the two numbers equal and hide a mix-up.
        for (int i = 0; i < 10; ++i) config->Levels.Levels.push_back("Level" + std::to_string(i));
        engine::Resources::Add(std::move(config));
        // Resources takes ownership; the fixture keeps a plain pointer to change switches through.
        settings = engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        CopperleafSDK::StorageManager::SetCurrentLevel(23);
        // The recorders have to be in place before a manager starts, because starting is what
        // initializes the back ends.
        platform::GameAnalyticsBackEnd::SetCurrent(&gameAnalytics);
        platform::AppEventsBackEnd::SetCurrent(&appEvents);
        platform::AttributionBackEnd::SetCurrent(&attribution);
    }

    void TearDown() override {
        // Shut down first, while the recorders are still installed and alive. They are declared
        // after the runner and so are destroyed before it, and anything the scene sends later
        // would reach dead objects.
        runner.Shutdown();
        // The back ends hold plain pointers to members of this fixture, which must not outlive the
        // test.
        platform::GameAnalyticsBackEnd::SetCurrent(nullptr);
        platform::AppEventsBackEnd::SetCurrent(nullptr);
        platform::AttributionBackEnd::SetCurrent(nullptr);
    }

    // Start-up switches have to be set before StartManager; the logging switch for app events can
    // also be changed afterwards and takes effect with the next event.
    CopperleafSDK::AnalyticsEditor& Analytics() { return settings->Analytics; }

    // A started manager, with what its start-up sent forgotten.
    template <class Manager = AnalyticsManager>
    Manager* StartManager() {
        auto* manager = runner.scene().CreateGameObject("Analytics")->AddComponent<Manager>();
        // One frame lets the new manager start.
        runner.Step(1);
        // Only the event lists are emptied. The start counters and the attribution starts remain,
        // so tests can still check what start-up did.
        gameAnalytics.Events.clear();
        appEvents.Events.clear();
        return manager;
    }

    engine::HeadlessRunner runner{5};
    CopperleafSDK::GameSettings* settings = nullptr;
    brawl_tests::RecordingGameAnalytics gameAnalytics;
    brawl_tests::RecordingAppEvents appEvents;
    brawl_tests::RecordingAttribution attribution;
};

// A static game-flow event and the single line each recorder should hold after it is raised.
struct LevelEventCase {
    const char* Name;
    engine::Event<>* Event;
    const char* GameAnalytics;
    const char* AppEvent;
};

// Started, completed and failed report the template index, 3, to game analytics, while reset and
// continue put the stored counter, 23, into the event name. The app event carries the counter in
// all five cases.
TEST_F(AnalyticsManagerTest, LevelEventsReportTheTemplateIndexOrTheStoredLevel) {
    StartManager();
    const std::vector<LevelEventCase> cases = {
        {"started", &GameManagerBase::OnLevelStarted, "progression Start Level_3 Level_Progress",
         "Level_Started - {fb_level=23}"},
        {"completed", &GameManagerBase::OnLevelCompleted, "progression Complete Level_3 Level_Progress",
         "Level_Complete - {fb_level=23}"},
        {"failed", &GameManagerBase::OnLevelFailed, "progression Fail Level_3 Level_Progress",
         "Level_Failed - {fb_level=23}"},
        {"reset", &GameManagerBase::OnLevelReset, "progression Undefined LevelReset_23", "Level_Reset - {fb_level=23}"},
        {"continued", &GameManagerBase::OnLevelContinue, "progression Undefined LevelContinue_23",
         "Level_Continue - {fb_level=23}"},
    };
    for (const LevelEventCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each row, so the comparison also fails if one event is reported twice.
        gameAnalytics.Events.clear();
        appEvents.Events.clear();
        c.Event->Raise();
        EXPECT_EQ(gameAnalytics.Events, Strings{c.GameAnalytics});
        EXPECT_EQ(appEvents.Events, Strings{c.AppEvent});
    }
}

TEST_F(AnalyticsManagerTest, TheOtherLevelEventsAreNotReported) {
    StartManager();
    // The remaining flow events, raised one after another. The lists are checked once at the end,
    // since a line from any of them would be a failure.
    for (engine::Event<>* event : {&GameManagerBase::OnGameStateChange, &GameManagerBase::OnLevelLoaded,
                                   &GameManagerBase::OnLevelLoadComplete, &GameManagerBase::OnLevelPause,
                                   &GameManagerBase::OnLevelUnPause, &GameManagerBase::OnLevelFailedNoContinue}) {
        event->Raise();
    }
    EXPECT_TRUE(gameAnalytics.Events.empty());
    EXPECT_TRUE(appEvents.Events.empty());
}

// The call is a function because the methods take different arguments; it receives the manager
// when the row is run.
struct DirectCallCase {
    const char* Name;
    std::function<void(AnalyticsManager&)> Call;
    const char* GameAnalytics;
    const char* AppEvent;
};

// The two back ends get different details. A store link's address goes to game analytics, while
// the app event has the stored level as its description. A custom event becomes "Shop:Boxer:300"
// without its keys on one side, and keeps them as named parameters beside the level on the other.
TEST_F(AnalyticsManagerTest, StoreLinksAndGenericEventsSendTheirNamesAndDetails) {
    AnalyticsManager* manager = StartManager();
    const std::vector<DirectCallCase> cases = {
        {"store link", [](AnalyticsManager& m) { m.LogEvent("OpenStoreURL", "com.example.game"); },
         "design OpenStoreURL_com.example.game", "OpenStoreURL - {fb_description=23}"},
        {"cross promotion", [](AnalyticsManager& m) { m.LogEvent("OpenCrossPromoUrlStore", "com.example.other"); },
         "design OpenCrossPromoUrlStore_com.example.other", "OpenCrossPromoUrlStore - {fb_description=23}"},
        {"with a value", [](AnalyticsManager& m) { m.LogAnalyticsEvent(eAnalyticsEvents::Item_Purchased, 2.5f); },
         "design Item_Purchased 2.5", "Item_Purchased 2.5 -"},
        {"without a value", [](AnalyticsManager& m) { m.LogAnalyticsEvent(eAnalyticsEvents::Failed_Continue); },
         "design Failed_Continue", "Failed_Continue - -"},
        {"custom", [](AnalyticsManager& m) { m.LogCustomEvent("Shop", "item", "Boxer", "price", "300"); },
         "design Shop:Boxer:300", "Shop - {fb_level=23, item=Boxer, price=300}"},
    };
    for (const DirectCallCase& c : cases) {
        SCOPED_TRACE(c.Name);
        gameAnalytics.Events.clear();
        appEvents.Events.clear();
        c.Call(*manager);
        EXPECT_EQ(gameAnalytics.Events, Strings{c.GameAnalytics});
        EXPECT_EQ(appEvents.Events, Strings{c.AppEvent});
    }
}

// The wrappers fill in the action, the type and the provider "MaxSDK"; the caller gives the
// placement. The provider reaches game analytics but is not among the app event's parameters, as
// the last row shows: "Other" appears on one side only.
TEST_F(AnalyticsManagerTest, AdvertisementReportsNameTheActionTypeProviderAndPlacement) {
    AnalyticsManager* manager = StartManager();
    const std::vector<DirectCallCase> cases = {
        {"rewarded shown on request", [](AnalyticsManager& m) { m.LogRewardAdsClicked("Double_RV"); },
         "ad Clicked RewardedVideo MaxSDK 'Double_RV'",
         "Clicked - {fb_level=23, Ad Type=RewardedVideo, Ad Placement=Double_RV}"},
        {"rewarded displayed", [](AnalyticsManager& m) { m.LogRewardAdsSuccess("Revive_RV"); },
         "ad RewardReceived RewardedVideo MaxSDK 'Revive_RV'",
         "RewardReceived - {fb_level=23, Ad Type=RewardedVideo, Ad Placement=Revive_RV}"},
        {"rewarded failed", [](AnalyticsManager& m) { m.LogRewardAdsFailed("Shop_Unlock"); },
         "ad FailedShow RewardedVideo MaxSDK 'Shop_Unlock'",
         "FailedShow - {fb_level=23, Ad Type=RewardedVideo, Ad Placement=Shop_Unlock}"},
        // A load failure before any rewarded request has no placement yet.
        {"rewarded failed before any request", [](AnalyticsManager& m) { m.LogRewardAdsFailed(""); },
         "ad FailedShow RewardedVideo MaxSDK ''", "FailedShow - {fb_level=23, Ad Type=RewardedVideo, Ad Placement=}"},
        {"interstitial shown", [](AnalyticsManager& m) { m.LogInterestialShowing("Interestials_23"); },
         "ad Show Interstitial MaxSDK 'Interestials_23'",
         "Show - {fb_level=23, Ad Type=Interstitial, Ad Placement=Interestials_23}"},
        {"interstitial failed", [](AnalyticsManager& m) { m.LogInterestialFailed("Interestials_23"); },
         "ad FailedShow Interstitial MaxSDK 'Interestials_23'",
         "FailedShow - {fb_level=23, Ad Type=Interstitial, Ad Placement=Interestials_23}"},
        {"any advertisement event",
         [](AnalyticsManager& m) { m.LogAdsEvent(platform::AdAction::Loaded, platform::AdType::Banner, "Other", "p"); },
         "ad Loaded Banner Other 'p'", "Loaded - {fb_level=23, Ad Type=Banner, Ad Placement=p}"},
    };
    for (const DirectCallCase& c : cases) {
        SCOPED_TRACE(c.Name);
        gameAnalytics.Events.clear();
        appEvents.Events.clear();
        c.Call(*manager);
        EXPECT_EQ(gameAnalytics.Events, Strings{c.GameAnalytics});
        EXPECT_EQ(appEvents.Events, Strings{c.AppEvent});
    }
}

TEST_F(AnalyticsManagerTest, WithGameAnalyticsOffAdvertisementsReachNeitherBackEnd) {
    // Set before the manager starts, so the switch is off during start-up as well.
    Analytics().LogGameAnalyticsEvents = false;
    AnalyticsManager* manager = StartManager();

    manager->LogRewardAdsClicked("Double_RV");
    manager->LogRewardAdsSuccess("Double_RV");
    manager->LogRewardAdsFailed("Double_RV");
    manager->LogInterestialShowing("Interestials_23");
    manager->LogInterestialFailed("Interestials_23");
    EXPECT_TRUE(gameAnalytics.Events.empty());
    // App events are still switched on here, as the level event below proves, so the game
    // analytics switch silences advertisements for both back ends.
    EXPECT_TRUE(appEvents.Events.empty());

    // Level and store-link events still reach the app-events back end.
    GameManagerBase::OnLevelStarted.Raise();
    // Calls the manager directly, so together with the raised event both ways into it are covered.
    manager->LogEvent("OpenStoreURL", "com.example.game");
    EXPECT_TRUE(gameAnalytics.Events.empty());
    EXPECT_EQ(appEvents.Events, (Strings{"Level_Started - {fb_level=23}", "OpenStoreURL - {fb_description=23}"}));
}

TEST_F(AnalyticsManagerTest, AppEventsAreSkippedWhileTheirBackEndIsOffOrStillStarting) {
    AnalyticsManager* manager = StartManager();
    // Each pass leaves one obstacle: first the switch is off with the back end ready, then the
    // switch is on with the back end not ready. Either must be enough to hold the event back.
    for (bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "switched off" : "still starting");
        Analytics().LogFacebookEvents = !switchedOff;
        appEvents.Ready = switchedOff;
        // The app event list is not emptied, since it has to stay empty through both passes.
        gameAnalytics.Events.clear();

        GameManagerBase::OnLevelCompleted.Raise();
        manager->LogRewardAdsClicked("Double_RV");
        // Game analytics still gets both lines, so a silent app-events back end does not stop the
        // other one.
        EXPECT_EQ(gameAnalytics.Events,
                  (Strings{"progression Complete Level_3 Level_Progress", "ad Clicked RewardedVideo MaxSDK 'Double_RV'"}));
        EXPECT_TRUE(appEvents.Events.empty());
    }
}

// The three switches of one start-up; each is also the expected result for its own back end.
struct StartUpCase {
    bool GameAnalytics;
    bool AppEvents;
    bool Attribution;
};

TEST_F(AnalyticsManagerTest, StartUpStartsExactlyTheBackEndsThatAreSwitchedOn) {
    // All on, all off, and each one alone, so a switch that started a neighbour's back end would
    // be noticed.
    const std::vector<StartUpCase> cases = {
        {true, true, true}, {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "game analytics " << c.GameAnalytics << ", app events " << c.AppEvents
                                        << ", attribution " << c.Attribution);
        // The recorders live as long as the fixture, so their counts are set back before each
        // pass.
        gameAnalytics.Initialized = appEvents.Initialized = 0;
        attribution.Starts.clear();
        Analytics().LogGameAnalyticsEvents = c.GameAnalytics;
        Analytics().LogFacebookEvents = c.AppEvents;
        Analytics().EnableAdjust = c.Attribution;

        // Built by hand instead of through StartManager, because the object itself is needed for
        // the child count and for its removal.
        engine::GameObject* object = runner.scene().CreateGameObject("Analytics");
        object->AddComponent<AnalyticsManager>();
        runner.Step(2);
        EXPECT_EQ(gameAnalytics.Initialized, c.GameAnalytics ? 1 : 0);
        EXPECT_EQ(appEvents.Initialized, c.AppEvents ? 1 : 0);
        EXPECT_EQ(attribution.Starts.size(), c.Attribution ? 1u : 0u);
        // The attribution component gets a child object of its own; without attribution the
        // manager has no child.
        EXPECT_EQ(object->transform().ChildCount(), c.Attribution ? 1 : 0);
        runner.scene().Destroy(object);
        // The step completes the removal. With the old manager still there, the next one would
        // count as a duplicate and start nothing.
        runner.Step(1);
    }
}

TEST_F(AnalyticsManagerTest, AttributionStartsOnceInProductionUnderItsOwnObjectBelowTheManager) {
    // The token is read when attribution starts, so it has to be in the settings before the
    // manager exists.
    Analytics().AdjustToken = "token-123";
    AnalyticsManager* manager = StartManager();
    // Ten more frames give a repeated start the chance to show up.
    runner.Step(10);

    // An ASSERT rather than an EXPECT, because the next line reads the first element.
    ASSERT_EQ(attribution.Starts.size(), 1u);
    const platform::AttributionConfig& config = attribution.Starts[0];
    EXPECT_EQ(config.AppToken(), "token-123");
    EXPECT_EQ(config.Environment(), platform::AttributionEnvironment::Production);
    EXPECT_TRUE(config.AllowSuppressLogLevel());
    EXPECT_EQ(config.LogLevel(), platform::AttributionLogLevel::Info);
    EXPECT_TRUE(config.SendInBackground());

    ASSERT_EQ(manager->transform().ChildCount(), 1);
    engine::GameObject& holder = manager->transform().GetChild(0)->gameObject();
    EXPECT_EQ(holder.Name(), platform::AttributionComponent::k_ObjectName);
    EXPECT_NE(holder.GetComponent<platform::AttributionComponent>(), nullptr);
    // Counts over the whole scene, so a second component outside the manager's child would be
    // found too.
    EXPECT_EQ(runner.scene().FindObjectsOfType<platform::AttributionComponent>().size(), 1u);
}

TEST_F(AnalyticsManagerTest, TheManagerHearsTheGameFlowOnlyWhileItIsActive) {
    AnalyticsManager* manager = StartManager();
    // Deactivating the object must stop it from listening; the manager itself stays in the scene.
    manager->gameObject().SetActive(false);
    GameManagerBase::OnLevelStarted.Raise();
    GameManagerBase::OnLevelReset.Raise();
    EXPECT_TRUE(gameAnalytics.Events.empty());
    EXPECT_TRUE(appEvents.Events.empty());

    manager->gameObject().SetActive(true);
    GameManagerBase::OnLevelStarted.Raise();
    // Activating makes the manager listen again. Had the first subscription survived, this one
    // event would be reported two times.
    EXPECT_EQ(gameAnalytics.Events, Strings{"progression Start Level_3 Level_Progress"}) << "once, not twice";
    EXPECT_EQ(appEvents.Events, Strings{"Level_Started - {fb_level=23}"});
}

TEST_F(AnalyticsManagerTest, ADuplicateManagerReportsNothing) {
    StartManager();
    runner.scene().CreateGameObject("Second analytics")->AddComponent<AnalyticsManager>();
    // No frame has passed since the duplicate was added, so it must be silent from the moment it
    // exists, not just once it has been removed.
    GameManagerBase::OnLevelFailed.Raise();  // in the frame the duplicate is still there
    runner.Step(1);
    GameManagerBase::OnLevelFailed.Raise();

    // Two events raised and two lines recorded: one each, from the first manager. A reporting
    // duplicate would add a third line.
    EXPECT_EQ(gameAnalytics.Events,
              (Strings{"progression Fail Level_3 Level_Progress", "progression Fail Level_3 Level_Progress"}));
    // The duplicate must not start attribution again either; the one start belongs to the first
    // manager.
    EXPECT_EQ(attribution.Starts.size(), 1u);
}

// A game subclass that replaces the generic advertisement event sees every wrapper's call.
class RoutingAnalytics : public AnalyticsManager {
public:
    Strings Calls;
    // Records the call and does not pass it on to the base class, so whatever still reached a back
    // end would have gone round this method.
    void LogAdsEvent(platform::AdAction i_Action, platform::AdType i_Type, const std::string& i_ADProvider,
                     const std::string& i_Placement) override {
        // The order is action, type, provider, placement, for example "Clicked RewardedVideo
        // MaxSDK Double_RV".
        Calls.push_back(std::string(platform::ToString(i_Action)) + " " + platform::ToString(i_Type) + " " + i_ADProvider + " " +
                        i_Placement);
    }
};

TEST_F(AnalyticsManagerTest, TheAdvertisementWrappersGoThroughTheReplaceableEvent) {
    // The template argument puts the subclass in the scene in place of the plain manager, started
    // the same way.
    auto* manager = StartManager<RoutingAnalytics>();
    manager->LogRewardAdsClicked("Double_RV");
    manager->LogInterestialFailed("Interestials_23");
    EXPECT_EQ(manager->Calls, (Strings{"Clicked RewardedVideo MaxSDK Double_RV",
                                       "FailedShow Interstitial MaxSDK Interestials_23"}));
    // Nothing recorded means the wrappers have no second path to game analytics beside the event
    // that was replaced.
    EXPECT_TRUE(gameAnalytics.Events.empty());
}

}  // namespace
