/*
 * Checks what a user of the command line sees: exit statuses, what goes to standard output and
 * what to standard error, and which files remain in the data folder. Each test starts the program
 * one or more times through the shared fixture, and state passes between those runs only through
 * files in the test's own folder. Wrong arguments, unknown settings and broken assets are expected
 * to end with status 2, while a corrupt store must not stop the game.
 */
#include "BrawlProcess.h"

#include <nlohmann/json.hpp>

namespace {

using namespace e2e;

TEST_F(BrawlCommandTest, HelpAndVersionExitZero) {
    Result help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("usage: brawl"), std::string::npos);
    Result version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    // rfind with position 0 can match only at the start of the text, so this is a prefix check
    // that leaves the version itself open.
    EXPECT_EQ(version.Out.rfind("brawl ", 0), 0u);
}

TEST_F(BrawlCommandTest, AWrongUsePrintsOneLineAndExitsTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fight"},
        {"--frobnicate", "sim"},
        {"sim", "--frames", "ten"},
        {"sim", "--frames", "0"},
        {"sim", "--seed"},
        {"sim", "--fast"},
        {"sim", "--input"},
        {"sim", "--autopilot", "--input", "moves.txt"},
        {"--set", "nodot", "sim"},
        {"prefs"},
        {"prefs", "get"},
        {"play", "--size", "big"},
    };
    for (const auto& args : cases) {
        // WithData puts the data folder option in front, so even the empty case passes two words
        // to the program and still lacks a command.
        Result result = Run(WithData(args));
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(result.Status, 2) << shown;
        EXPECT_EQ(Lines(result.Err), 1) << shown << "\n" << result.Err;
        EXPECT_TRUE(result.Out.empty()) << shown;
    }
}

TEST_F(BrawlCommandTest, SimBuildsTheSceneAndPrintsOneJsonSummary) {
    Result result = Run(WithData({"sim", "--frames", "120", "--seed", "7", "--json"}));
    ASSERT_EQ(result.Status, 0) << result.Err;
    ASSERT_EQ(Lines(result.Out), 1) << result.Out;
    const auto summary = nlohmann::json::parse(result.Out);
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_EQ(summary["seed"], 7);
    // 120 frames in 2.0 seconds is 60 frames per game second; the tolerance allows for
    // floating-point error in the sum of the steps.
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 2.0, 1e-4);
    EXPECT_TRUE(fs::exists(Data() / "prefs.sqlite"));
    // The names are matched as one unbroken string, so a manager that is missing, inserted or
    // moved between the first and the last fails the test.
    EXPECT_NE(Slurp(Data() / "logs" / "brawl.log")
                  .find("[MainScene] Managers started in order: StorageManager, AnalyticsManager, AdsManager, "
                        "InputManager, GameManager, MenuManager, SoundManager, HUDManager, FeedbackManager, "
                        "PoolManager, JuiceManager, HapticManager, UIManager, LoadingManager, CameraBehaviour"),
              std::string::npos);
}

TEST_F(BrawlCommandTest, SavedValuesOutliveTheProcess) {
    // Each Run is a process of its own, so the value can reach the later get only through the data
    // folder.
    ASSERT_EQ(Run(WithData({"prefs", "set", "PlayerMoney", "250"})).Status, 0);
    Result get = Run(WithData({"prefs", "get", "PlayerMoney"}));
    EXPECT_EQ(get.Status, 0);
    EXPECT_EQ(get.Out, "250\n");
    ASSERT_EQ(Run(WithData({"prefs", "reset"})).Status, 0);
    get = Run(WithData({"prefs", "get", "PlayerMoney"}));
    EXPECT_EQ(get.Out, "0\n") << "forgotten: the game reads its default again";
    // The note goes to standard error, so a script that reads standard output still receives
    // nothing but the number.
    EXPECT_EQ(get.Err, "brawl prefs: \"PlayerMoney\" is not stored; 0 is its default\n");
}

TEST_F(BrawlCommandTest, ACorruptStoreIsMovedAsideAndTheGameStarts) {
    // An output stream does not create missing folders, so the folder has to exist before the bad
    // store is written.
    fs::create_directories(Data());
    { std::ofstream(Data() / "prefs.sqlite") << "this is not a database, it is a shopping list"; }
    Result result = Run(WithData({"sim", "--frames", "10"}));
    EXPECT_EQ(result.Status, 0) << result.Err;
    bool asideFound = false;
    for (const auto& entry : fs::directory_iterator(Data())) {
        // Only the start of the new name is checked because the rest is not fixed here. The flag
        // makes the test fail when no such file exists, as the checks inside the loop would then
        // never run.
        if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) {
            asideFound = true;
            EXPECT_EQ(Slurp(entry.path()), "this is not a database, it is a shopping list");
            EXPECT_NE(result.Err.find(entry.path().string()), std::string::npos) << result.Err;
        }
    }
    EXPECT_TRUE(asideFound);
}

TEST_F(BrawlCommandTest, SettingsOverrideTheConfigurationOrStopTheCommand) {
    EXPECT_EQ(Run(WithData({"--set", "GamePlay.PlayerMouvement.MouvementSpeed=6", "sim", "--frames", "1"})).Status, 0);
    // The setting stands after the command here and before it in the first run, so both positions
    // are covered.
    Result unknown = Run(WithData({"sim", "--frames", "1", "--set", "GamePlay.NoSuchField=1"}));
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("GamePlay.NoSuchField"), std::string::npos);
    Result wrongType = Run(WithData({"sim", "--set", "GamePlay.ChargePunch=\"often\""}));
    EXPECT_EQ(wrongType.Status, 2);
    EXPECT_NE(wrongType.Err.find("ChargePunch"), std::string::npos) << wrongType.Err;
}

TEST_F(BrawlCommandTest, BrokenAssetsAreNamedAndExitTwo) {
    const fs::path assets = m_Dir / "assets";
    fs::create_directories(assets / "config");
    // This file is copied intact so that the malformed GameConfig.json written next is the fault
    // the command meets.
    fs::copy_file(fs::path(BRAWL_SOURCE_DIR) / "assets/config/GameSettings.json", assets / "config/GameSettings.json");
    { std::ofstream(assets / "config/GameConfig.json") << "{\n  \"Debug\": {\n    \"m_EnableDebug\": tru\n  }\n}\n"; }
    Result result = Run(WithData({"--assets", assets.string(), "sim", "--frames", "1"}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("GameConfig.json"), std::string::npos) << result.Err;
    // The unfinished word "tru" is on the third line of the text written above, counting from 1.
    EXPECT_NE(result.Err.find("GameConfig.json:3:"), std::string::npos) << result.Err;
}

}  // namespace
