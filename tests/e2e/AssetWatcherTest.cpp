/*
 * Runs the game headless on a private copy of the shipped assets, edits files in that copy and
 * checks what the watcher takes in or turns down. The fixture loads the assets, builds the main
 * scene and adds the watcher to it. Each test then repeats one cycle: write a file, call CheckNow,
 * step the runner where a level may be rebuilt, and compare the live level or configuration with
 * what was written. A good edit has to show in the running game, while a broken one has to be
 * named in Shown and leave the values in use alone.
 */
#include "app/AssetWatcher.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "tests/engine/assets/TempAssetFolder.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using CopperleafSDK::GameConfig;
using CopperleafSDK::StorageManager;

// The game headless on a copy of the shipped assets, watched; the test edits the copy.
class AssetWatcherTest : public brawl_tests::ConfigAssetFixture {
protected:
    // The order matters: the copy is filled before the game loads its assets, and the level number
    // is stored before the scene that starts from it is built. A fatal assertion here keeps the
    // test body from running, so the tests can rely on a loaded game and a live watcher.
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        fs::copy(fs::path(BRAWL_SOURCE_DIR) / "assets", m_Assets.Path(), fs::copy_options::recursive);
        ASSERT_NE(GameConfig::Instance(), nullptr);
        GameAssets::Load();
        ASSERT_EQ(engine::AssetReport::ErrorCount(), 0);
        StorageManager::SetHighScoreLevel(5);  // the second pass: the square again
        MainScene::Build(m_Runner.scene());
        m_Watcher = m_Runner.scene().CreateGameObject("Watch")->AddComponent<brawl::AssetWatcher>();
        // One frame, so that the level is up when the test body asks for it.
        m_Runner.Step(1);
    }
    // Shuts the game down while the data folder, the asset copy and the log capture still exist,
    // as fixture members are destroyed only after TearDown. The scene owns the watcher, so
    // m_Watcher must not be used from here on.
    void TearDown() override { m_Runner.Shutdown(); }

    // Writes a file of the copy, dated later than before so the next look sees it changed.
    void Write(const std::string& i_AssetPath, const std::string& i_Text) {
        const fs::path file = m_Assets.Path() / i_AssetPath;
        // Read before the truncating write changes it. The file must already exist, or this
        // throws.
        const auto before = fs::last_write_time(file);
        std::ofstream(file, std::ios::trunc) << i_Text;
        // Set after the temporary stream has closed the file, since a later flush would replace
        // the time. Two writes within one tick of the clock still differ: four writes in a row
        // leave the file 2, 4, 6 and 8 seconds past its first time.
        fs::last_write_time(file, before + std::chrono::seconds(2));
    }
    std::string Read(const std::string& i_AssetPath) {
        std::ifstream in(m_Assets.Path() / i_AssetPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A snapshot of every stored key with its value, taken as copies so that it can be compared
    // with a later one. Find can be dereferenced because each key has just come from the same
    // store.
    static std::vector<std::pair<std::string, engine::PreferenceValue>> Saved() {
        std::vector<std::pair<std::string, engine::PreferenceValue>> saved;
        for (const std::string& key : engine::PlayerPrefs::Store().Keys()) saved.emplace_back(key, *engine::PlayerPrefs::Store().Find(key));
        return saved;
    }

    brawl_tests::DataFolderSandbox m_Data;
    // Declared before the runner, like the data folder, so both exist before it is built and
    // outlive it.
    brawl_tests::TempAssetFolder m_Assets;
    engine::HeadlessRunner m_Runner{1};
    brawl::AssetWatcher* m_Watcher = nullptr;
    engine::LogCapture m_Log;
};

// A template edited while its level is on shows at once, a broken edit is named and changes
// nothing, and mending it takes it in again; the saved progress stays as it was throughout.
TEST_F(AssetWatcherTest, AChangedTemplateRestartsItsLevelAndABrokenOneKeepsTheLastGood) {
    const std::string original = Read("levels/1_Square.json");
    nlohmann::ordered_json square = nlohmann::ordered_json::parse(original);
    // Counted from the template itself, so the test holds when the shipped level gains or loses
    // dumbbells. It needs at least four, as that many are erased below.
    const std::size_t shipped = square["Dumbells"].size();
    ASSERT_NE(Level::Current(), nullptr);
    ASSERT_EQ(Level::Current()->m_Dumbells.size(), shipped);
    const auto saved = Saved();

    square["Dumbells"].erase(square["Dumbells"].begin(), square["Dumbells"].begin() + 4);
    Write("levels/1_Square.json", square.dump(2));
    m_Watcher->CheckNow();
    m_Runner.Step(2);
    ASSERT_NE(Level::Current(), nullptr);
    EXPECT_EQ(Level::Current()->m_Dumbells.size(), shipped - 4);
    EXPECT_EQ(GameManager::Instance()->GameState(), CopperleafSDK::eGameState::Idle);
    // The restart keeps the level number it was started with.
    EXPECT_EQ(StorageManager::CurrentLevel(), 5);
    EXPECT_EQ(m_Watcher->Shown(), "");

    // Kept for its address: the same pointer after the broken edit shows that the level was not
    // rebuilt.
    const Level* restarted = Level::Current();
    // Well-formed JSON that breaks a rule of the content: one spot where two are needed. The
    // cut-off text further down fails earlier, in the parser, and so is reported with a line
    // number.
    Write("levels/1_Square.json", "{\n  \"Name\": \"Square\",\n  \"Spots\": [[0, 0, 0]]\n}\n");
    m_Watcher->CheckNow();
    m_Runner.Step(2);
    EXPECT_EQ(Level::Current(), restarted);
    const std::string file = engine::AssetDatabase::DisplayPath("levels/1_Square.json");
    EXPECT_NE(m_Watcher->Shown().find(file + ": Spots: 1 spots, a level needs at least 2"), std::string::npos) << m_Watcher->Shown();
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "[Watch] levels/1_Square.json is broken; the last good version stays in use"));
    // The last good version is what the level is built from.
    GameManager::Instance()->ResetGame();
    m_Runner.Step(1);
    EXPECT_EQ(Level::Current()->m_Dumbells.size(), shipped - 4);

    Write("levels/1_Square.json", "{ \"Name\": ");
    m_Watcher->CheckNow();
    EXPECT_NE(m_Watcher->Shown().find(file + ":1:"), std::string::npos) << m_Watcher->Shown();

    Write("levels/1_Square.json", original);
    m_Watcher->CheckNow();
    m_Runner.Step(2);
    EXPECT_EQ(Level::Current()->m_Dumbells.size(), shipped);
    EXPECT_EQ(m_Watcher->Shown(), "");
    EXPECT_EQ(Saved(), saved);
}

// A changed configuration is in force at the next read; a broken one leaves every value as it was.
TEST_F(AssetWatcherTest, AChangedConfigurationAppliesAtOnceAndABrokenOneChangesNothing) {
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(Read("config/GameConfig.json"));
    const Level* level = Level::Current();
    // 9.5 has an exact float form, so the trip through JSON text loses nothing.
    config["GamePlay"]["PlayerMouvement"]["MouvementSpeed"] = 9.5;
    Write("config/GameConfig.json", config.dump(2));
    m_Watcher->CheckNow();
    EXPECT_FLOAT_EQ(GameConfig::Instance()->GamePlay.PlayerMouvement.MouvementSpeed, 9.5f);
    EXPECT_EQ(m_Watcher->Shown(), "");

    // Value is merged into the section Path of GamePlay, and Problem is a piece of the message
    // that must appear.
    struct Broken {
        const char* Path;
        nlohmann::ordered_json Value;
        const char* Problem;
    };
    // The first is of the wrong type; the second is a number and fits a float, so it has to be
    // turned down for its size.
    for (const Broken& b : {Broken{"PlayerAttacks", {{"PunchRange", "far"}}, "GamePlay.PlayerAttacks.PunchRange: expected a number"},
                            Broken{"PlayerMouvement", {{"MouvementSpeed", 1e30}}, "GamePlay.PlayerMouvement.MouvementSpeed"}}) {
        nlohmann::ordered_json broken = config;
        broken["GamePlay"][b.Path].update(b.Value);
        // A valid change beside the broken one. Were fields applied one by one, this flag could
        // flip before the bad field was met; its old value shows that a file is taken whole or not
        // at all.
        broken["GamePlay"]["ChargePunch"] = !config["GamePlay"]["ChargePunch"].get<bool>();
        Write("config/GameConfig.json", broken.dump(2));
        m_Watcher->CheckNow();
        EXPECT_NE(m_Watcher->Shown().find(b.Problem), std::string::npos) << m_Watcher->Shown();
        EXPECT_EQ(GameConfig::Instance()->GamePlay.ChargePunch, config["GamePlay"]["ChargePunch"].get<bool>());
        EXPECT_FLOAT_EQ(GameConfig::Instance()->GamePlay.PlayerMouvement.MouvementSpeed, 9.5f);
    }
    nlohmann::ordered_json noLevels = config;
    // Every entry has the right type and one name is known, yet the single unknown name must keep
    // the whole list from being applied.
    noLevels["Levels"]["Levels"] = {"Square", "Nowhere"};
    Write("config/GameConfig.json", noLevels.dump(2));
    m_Watcher->CheckNow();
    EXPECT_NE(m_Watcher->Shown().find("there is no playable level template \"Nowhere\""), std::string::npos) << m_Watcher->Shown();
    EXPECT_EQ(GameConfig::Instance()->Levels.Levels, config["Levels"]["Levels"].get<std::vector<std::string>>());
    EXPECT_EQ(Level::Current(), level);  // a configuration change does not restart the level
}

}  // namespace
