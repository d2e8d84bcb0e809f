/*
 * Runs the brawl program with a JSON file of overrides and judges it by exit status, output and
 * error text. The fixture puts the file in the test's own folder and its path goes in ahead of the
 * command word. One test compares the level lines of runs that should or should not match, each
 * from an emptied data folder. The other expects a bad or unreadable file to end the command with
 * status 2 before it prints any result.
 */
#include "tests/e2e/BrawlProcess.h"

namespace e2e {
namespace {

class OverridesCommandTest : public BrawlCommandTest {
protected:
    // The stream is a temporary, so the text is flushed and the file closed before the path is
    // returned and a command can read it. A second call in one test overwrites the first file.
    fs::path File(const std::string& text) {
        const fs::path file = m_Dir / "tuning.json";
        std::ofstream(file) << text;
        return file;
    }
};

// A file of overrides plays as the same values given with --set; a --set given as well wins.
TEST_F(OverridesCommandTest, AFilePlaysAsItsValuesGivenWithSet) {
    // One key starts with the asset's name, GameConfig, and the others do not. The --set run below
    // leaves that prefix out, so both spellings have to reach the same field.
    const fs::path file = File(R"({"GamePlay.PlayerAttacks.PunchRange": 4.5, "GameConfig.GamePlay.EnemyMouvement.MouvementSpeed": 3,
                                   "Autopilot.TakeDoubleReward": true})");
    const std::vector<std::string> sim = {"sim", "--levels", "3", "--seed", "2", "--autopilot", "--json"};
    auto play = [&](std::vector<std::string> options) {
        // Levels won and money earned are stored between runs, so a leftover folder would start
        // the next run at another level and spoil the comparison.
        fs::remove_all(Data());
        options.insert(options.end(), sim.begin(), sim.end());
        const Result result = Run(WithData(options));
        EXPECT_EQ(result.Status, 0) << result.Err;
        // Only the level lines are compared, so the summary is cut off. If there is none, find
        // gives npos and the whole output stays.
        return result.Out.substr(0, result.Out.find("{\"summary\""));
    };
    const std::string fromFile = play({"--overrides", file.string()});
    EXPECT_EQ(fromFile, play({"--set", "GamePlay.PlayerAttacks.PunchRange=4.5", "--set", "GamePlay.EnemyMouvement.MouvementSpeed=3",
                              "--set", "Autopilot.TakeDoubleReward=true"}));
    // Guards the equality above: two runs that both ignored their overrides would match each other
    // too.
    EXPECT_NE(fromFile, play({}));
    // The shipped values, given again on the command line.
    EXPECT_EQ(play({"--overrides", file.string(), "--set", "Autopilot.TakeDoubleReward=false", "--set",
                    "GamePlay.PlayerAttacks.PunchRange=3", "--set", "GamePlay.EnemyMouvement.MouvementSpeed=7"}),
              play({}));
}

TEST_F(OverridesCommandTest, ABrokenFileStopsEveryCommandThatLoadsTheConfiguration) {
    const fs::path file = File(R"({"GamePlay.PlayerAttacks.PunchRang": 4})");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"sim", "--levels", "1", "--autopilot"}, std::vector<std::string>{"play", "--seconds", "1"},
          std::vector<std::string>{"balance", "--levels", "1", "--seeds", "1", "--out", (m_Dir / "report").string()}}) {
        std::vector<std::string> args = {"--overrides", file.string()};
        args.insert(args.end(), command.begin(), command.end());
        // Balance is the one command here that is run without WithData.
        const Result result = Run(command[0] == "balance" ? args : WithData(args));
        EXPECT_EQ(result.Status, 2) << command[0] << ": " << result.Err;
        EXPECT_NE(result.Err.find(file.string() + ": GamePlay.PlayerAttacks.PunchRang: matches no field of any loaded asset"),
                  std::string::npos)
            << result.Err;
        EXPECT_EQ(result.Out, "");
    }
    // The balance run was given this folder as --out, so its absence shows that the command
    // stopped before creating it.
    EXPECT_FALSE(fs::exists(m_Dir / "report"));
    const Result missing = Run(WithData({"--overrides", (m_Dir / "none.json").string(), "sim", "--frames", "1"}));
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find((m_Dir / "none.json").string() + ": cannot read the overrides file"), std::string::npos) << missing.Err;
}

}  // namespace
}  // namespace e2e
