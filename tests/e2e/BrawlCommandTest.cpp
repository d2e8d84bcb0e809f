// Runs the real `brawl` program as a player or a script would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class BrawlCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        m_Dir = fs::temp_directory_path() / ("brawl-e2e-" + std::to_string(seed()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    Result Run(const std::vector<std::string>& args) {
        std::string command = "cd " + Quote(BRAWL_SOURCE_DIR) + " && " + Quote(BRAWL_BINARY);
        for (const auto& arg : args) command.append(" ").append(Quote(arg));
        const fs::path out = m_Dir / "stdout";
        const fs::path err = m_Dir / "stderr";
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    }

    std::vector<std::string> WithData(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", Data().string()});
        return args;
    }
    fs::path Data() const { return m_Dir / "data"; }

    fs::path m_Dir;
};

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(BrawlCommandTest, HelpAndVersionExitZero) {
    Result help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("usage: brawl"), std::string::npos);
    Result version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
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
        {"--set", "nodot", "sim"},
        {"prefs"},
        {"prefs", "get"},
        {"play", "--size", "big"},
    };
    for (const auto& args : cases) {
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
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 2.0, 1e-4);
    EXPECT_TRUE(fs::exists(Data() / "prefs.sqlite"));
    EXPECT_NE(Slurp(Data() / "logs" / "brawl.log")
                  .find("[MainScene] Managers started in order: StorageManager, AnalyticsManager, AdsManager, "
                        "InputManager, GameManager, SoundManager, PoolManager, JuiceManager, HapticManager, UIManager, "
                        "LoadingManager, CameraBehaviour"),
              std::string::npos);
}

TEST_F(BrawlCommandTest, SavedValuesOutliveTheProcess) {
    ASSERT_EQ(Run(WithData({"prefs", "set", "PlayerMoney", "250"})).Status, 0);
    Result get = Run(WithData({"prefs", "get", "PlayerMoney"}));
    EXPECT_EQ(get.Status, 0);
    EXPECT_EQ(get.Out, "250\n");
    ASSERT_EQ(Run(WithData({"prefs", "reset"})).Status, 0);
    EXPECT_EQ(Run(WithData({"prefs", "get", "PlayerMoney"})).Status, 1);
}

TEST_F(BrawlCommandTest, ACorruptStoreIsMovedAsideAndTheGameStarts) {
    fs::create_directories(Data());
    { std::ofstream(Data() / "prefs.sqlite") << "this is not a database, it is a shopping list"; }
    Result result = Run(WithData({"sim", "--frames", "10"}));
    EXPECT_EQ(result.Status, 0) << result.Err;
    bool asideFound = false;
    for (const auto& entry : fs::directory_iterator(Data())) {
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
    fs::copy_file(fs::path(BRAWL_SOURCE_DIR) / "assets/config/GameSettings.json", assets / "config/GameSettings.json");
    { std::ofstream(assets / "config/GameConfig.json") << "{\n  \"Debug\": {\n    \"m_EnableDebug\": tru\n  }\n}\n"; }
    Result result = Run(WithData({"--assets", assets.string(), "sim", "--frames", "1"}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("GameConfig.json"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("GameConfig.json:3:"), std::string::npos) << result.Err;
}

}  // namespace
