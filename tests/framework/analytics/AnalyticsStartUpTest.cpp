/*
 * Runs an analytics manager through its first frames on a headless runner and checks what three
 * file-backed services recorded. SetUp installs the back ends before a test adds components, the
 * runner's steps drive start-up, and each file is then read back as JSON lines. An event raised in
 * the first frame shows which service already listens, and one raised 30 frames later shows that
 * both event services do. The stored level 6 and the four configured levels feed the expected
 * names.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "platform/analytics/AppEventsFile.h"
#include "platform/analytics/AttributionFile.h"
#include "platform/analytics/GameAnalyticsFile.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/platform/analytics/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::GameManagerBase;
using engine::Json;

// Stands in for the game-flow manager: resets the level in its start hook, in the first frame,
// after analytics has started its back ends.
class ResetsOnStart : public engine::Component {
public:
    int ExecutionOrder() const override { return CopperleafSDK::eExecutionOrderBase::GameManager; }

protected:
    void Start() override { GameManagerBase::OnLevelReset.Raise(); }
};

// The manager on the file stand-ins, as `brawl sim` runs it.
class AnalyticsStartUpTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        auto config = std::make_unique<CopperleafSDK::GameConfig>();
        // Makes Level0 to Level3. With level 6 stored below, the test can tell the raw number
        // (LevelReset_6) from the one fitted to four levels (Level_2, matching 6 modulo 4).
        for (int i = 0; i < 4; ++i) config->Levels.Levels.push_back("Level" + std::to_string(i));
        engine::Resources::Add(std::move(config));
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameSettings>());
        CopperleafSDK::StorageManager::SetCurrentLevel(6);
        platform::GameAnalyticsBackEnd::SetCurrent(&gameAnalytics);
        platform::AppEventsBackEnd::SetCurrent(&appEvents);
        platform::AttributionBackEnd::SetCurrent(&attribution);
    }

    void TearDown() override {
        // The runner shuts down while the back ends are still current; the pointers are cleared
        // afterwards because the objects they name are members, destroyed once TearDown is over.
        runner.Shutdown();
        platform::GameAnalyticsBackEnd::SetCurrent(nullptr);
        platform::AppEventsBackEnd::SetCurrent(nullptr);
        platform::AttributionBackEnd::SetCurrent(nullptr);
    }

    // The lines of one file, each of which must be a JSON object.
    std::vector<Json> Lines(const std::string& name) {
        std::vector<Json> lines = folder.Lines(name);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        for (const Json& line : lines) EXPECT_TRUE(line.is_object()) << name << ": a line that is not JSON";
        return lines;
    }

    engine::HeadlessRunner runner{9};
    // Declared before the three back ends, so the folder exists when they are constructed and
    // outlives them at destruction.
    brawl_tests::TempDataFolder folder;
    platform::GameAnalyticsFile gameAnalytics;
    platform::AppEventsFile appEvents;
    platform::AttributionFile attribution;
};

TEST_F(AnalyticsStartUpTest, TheFirstFramesResetReachesOnlyGameAnalyticsThenBothHearTheLevel) {
    // Added before the analytics object, so creation order does not favour analytics; the
    // component's execution order has to place its start hook later.
    runner.scene().CreateGameObject("Game")->AddComponent<ResetsOnStart>();
    runner.scene().CreateGameObject("Analytics")->AddComponent<CopperleafSDK::AnalyticsManager>();
    runner.Step(1);

    std::vector<Json> gameLines = Lines(platform::GameAnalyticsFile::k_FileName);
    ASSERT_EQ(gameLines.size(), 1u);
    EXPECT_EQ(gameLines[0]["progression"], Json::parse(R"(["LevelReset_6"])"));
    EXPECT_TRUE(Lines(platform::AppEventsFile::k_FileName).empty()) << "the app-events service was still starting";
    ASSERT_EQ(Lines(platform::AttributionFile::k_FileName).size(), 1u);

    runner.Step(30);
    GameManagerBase::OnLevelStarted.Raise();

    gameLines = Lines(platform::GameAnalyticsFile::k_FileName);
    ASSERT_EQ(gameLines.size(), 2u);
    EXPECT_EQ(gameLines[1]["seq"], 2);
    EXPECT_EQ(gameLines[1]["status"], "Start");
    EXPECT_EQ(gameLines[1]["progression"], Json::parse(R"(["Level_2","Level_Progress"])"));
    const std::vector<Json> appLines = Lines(platform::AppEventsFile::k_FileName);
    ASSERT_EQ(appLines.size(), 1u);
    // The app-events count starts at 1 here, so the reset that went unrecorded used up no number.
    EXPECT_EQ(appLines[0]["seq"], 1);
    EXPECT_EQ(appLines[0]["name"], "Level_Started");
    EXPECT_EQ(appLines[0]["params"], Json::parse(R"({"fb_level": 6})"));
    // One frame plus 30 at 60 frames a second: 31 / 60, about 0.5167 seconds.
    EXPECT_NEAR(appLines[0]["time"].get<double>(), 31.0 / 60.0, 1e-4);
}

}  // namespace
