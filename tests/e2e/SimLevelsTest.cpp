/*
 * Plays whole levels with the brawl program and checks the JSON it prints, one line for each level
 * and then a summary, against what the program stored. The moves come from the autopilot or from a
 * script file. Output is split into level lines and summary, and the stored level and money are
 * read back by running the prefs command on the same data folder. These totals hold only if a run
 * starts from an empty folder, so tests that compare two runs clear it or use one folder for each.
 */
#include "BrawlProcess.h"

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace {

using namespace e2e;
using nlohmann::json;

class SimLevelsTest : public BrawlCommandTest {
protected:
    // The level lines and the summary of a JSON run.
    struct Run {
        // Kept as raw text so that two runs can be compared character for character.
        std::vector<std::string> LevelLines;
        json Summary;
    };

    // A line with a "summary" key is the summary and anything else counts as a level. A line that
    // is not JSON makes parse throw, which fails the test. With no summary line, Summary stays
    // null.
    static Run Split(const std::string& out) {
        Run run;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            const json parsed = json::parse(line);
            if (parsed.contains("summary")) {
                run.Summary = parsed;
            } else {
                run.LevelLines.push_back(line);
            }
        }
        return run;
    }

    int Stored(const char* i_Key) {
        // The base class has to be named because the struct Run declared above hides the inherited
        // Run method inside this class.
        const Result got = BrawlCommandTest::Run(WithData({"prefs", "get", i_Key}));
        return got.Status == 0 ? std::stoi(got.Out) : 0;  // never stored: still 0
    }
    int StoredCurrentLevel() { return Stored("CurrentLevel"); }

    // Each won level paid the shipped reward for the counter it advanced to (doubled when asked),
    // a lost one nothing; the store holds exactly their sum, as the summary says.
    void ExpectRewardsPaid(const Run& i_Run, int i_Factor) {
        int paid = 0;
        for (const std::string& text : i_Run.LevelLines) {
            const json line = json::parse(text);
            const int counter = line["level"].get<int>() + 1;
            // A win on level 0 advances the counter to 1 and pays 90 + 10 = 100, or 200 with a
            // factor of 2. The cap is reached at counter 251, where 90 + 2510 = 2600, and is
            // applied before the factor, so a doubled reward can reach 5200.
            const int expected = line["result"] == "won" ? i_Factor * std::min(90 + counter * 10, 2600) : 0;
            EXPECT_EQ(line["reward"].get<int>(), expected) << text;
            paid += line["reward"].get<int>();
        }
        // Holds only when the store began without money and the run spent none.
        EXPECT_EQ(i_Run.Summary["money"].get<int>(), paid);
        EXPECT_EQ(Stored("PlayerMoney"), paid);
    }

    // The path is the same for each call, so a test has one script at a time. The temporary stream
    // closes the file before the program is started.
    fs::path Script(const std::string& text) {
        const fs::path path = m_Dir / "moves.txt";
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(SimLevelsTest, TheAutopilotPlaysWholeLevelsTheSameWayForASeed) {
    const Result first = BrawlCommandTest::Run(WithData({"sim", "--levels", "3", "--seed", "5", "--autopilot", "--json"}));
    ASSERT_EQ(first.Status, 0) << first.Err;
    const Run run = Split(first.Out);
    ASSERT_EQ(run.LevelLines.size(), 3u) << first.Out;

    int won = 0;
    for (const std::string& text : run.LevelLines) {
        const json line = json::parse(text);
        for (const char* field :
             {"level", "template", "loop", "fighters", "result", "seconds", "kills", "kill_bonus", "player_size",
              "reward"}) {
            EXPECT_TRUE(line.contains(field)) << field << " in " << text;
        }
        const std::string result = line["result"];
        EXPECT_TRUE(std::set<std::string>({"won", "lost", "timeout"}).count(result)) << text;
        EXPECT_GT(line["seconds"].get<double>(), 0.0) << text;
        EXPECT_LE(line["seconds"].get<double>(), 300.1) << text;
        if (result == "won") ++won;
    }
    EXPECT_EQ(run.Summary["levels"], 3);
    EXPECT_EQ(run.Summary["won"], won);
    // Each level must end in exactly one of the three results, so the counts add up to the number
    // played.
    EXPECT_EQ(run.Summary["won"].get<int>() + run.Summary["lost"].get<int>() + run.Summary["timeouts"].get<int>(), 3);
    EXPECT_GT(run.Summary["speedup"].get<double>(), 0.0);
    EXPECT_EQ(StoredCurrentLevel(), won) << "the stored level advances once per win";
    ExpectRewardsPaid(run, 1);

    // A second run from the same start gives the same levels.
    fs::remove_all(Data());
    // Without the removal above, this run would start from the level and money the first one
    // stored. Only the level lines are compared, since the summary also holds a speedup figure
    // that need not repeat.
    const Result second = BrawlCommandTest::Run(WithData({"sim", "--levels", "3", "--seed", "5", "--autopilot", "--json"}));
    ASSERT_EQ(second.Status, 0) << second.Err;
    EXPECT_EQ(Split(second.Out).LevelLines, run.LevelLines);
}

// The long run balancing uses, under the sanitizers of the test build: any report aborts the
// program with a non-zero status. Every level goes through the screens.
TEST_F(SimLevelsTest, TwoHundredLevelsRunCleanAndTheStoreCountsTheWinsAndTheRewards) {
    const Result result = BrawlCommandTest::Run(WithData({"sim", "--levels", "200", "--seed", "1", "--autopilot", "--json"}));
    // The error text is cut to 4000 characters so that a long report does not flood the test log.
    ASSERT_EQ(result.Status, 0) << result.Err.substr(0, 4000);
    const Run run = Split(result.Out);
    ASSERT_EQ(run.LevelLines.size(), 200u);
    EXPECT_EQ(run.Summary["levels"], 200);
    EXPECT_EQ(StoredCurrentLevel(), run.Summary["won"].get<int>());
    ExpectRewardsPaid(run, 1);
}

TEST_F(SimLevelsTest, TheAutopilotCanTakeTheDoubleRewardVideo) {
    const Result result = BrawlCommandTest::Run(WithData(
        {"sim", "--levels", "3", "--seed", "2", "--autopilot", "--json", "--set", "Autopilot.TakeDoubleReward=true"}));
    ASSERT_EQ(result.Status, 0) << result.Err.substr(0, 4000);
    const Run run = Split(result.Out);
    ASSERT_EQ(run.LevelLines.size(), 3u);
    // Without a win every expected reward is 0 whatever the factor, and the doubling would go
    // unchecked.
    ASSERT_GT(run.Summary["won"].get<int>(), 0) << result.Out;
    ExpectRewardsPaid(run, 2);
}

TEST_F(SimLevelsTest, ARevivedPlayerPlaysTheSameLevelOn) {
    // The stick is pushed sideways from the start and no later line releases it, so the player
    // runs off again after being revived.
    const fs::path script = Script("# sideways, off the edge\n0 joystick 1 0\n");
    const Result result = BrawlCommandTest::Run(WithData({"sim", "--levels", "1", "--input", script.string(), "--json",
                                                          "--set", "Autopilot.TakeRevive=true"}));
    ASSERT_EQ(result.Status, 0) << result.Err;
    const Run run = Split(result.Out);
    ASSERT_EQ(run.LevelLines.size(), 1u);
    const json line = json::parse(run.LevelLines[0]);
    EXPECT_EQ(line["result"], "lost") << "revived once, it runs off again";
    EXPECT_GT(line["seconds"].get<double>(), 5.0) << "the revive video played in between";
    EXPECT_EQ(StoredCurrentLevel(), 0);
}

TEST_F(SimLevelsTest, AScriptThatRunsOffTheArenaLosesTheLevel) {
    const fs::path script = Script("# sideways, off the edge\n0 joystick 1 0\n");
    const Result result =
        BrawlCommandTest::Run(WithData({"sim", "--levels", "1", "--input", script.string(), "--json"}));
    ASSERT_EQ(result.Status, 0) << result.Err;
    const Run run = Split(result.Out);
    ASSERT_EQ(run.LevelLines.size(), 1u);
    const json line = json::parse(run.LevelLines[0]);
    EXPECT_EQ(line["result"], "lost") << line.dump();
    // Well below the limit of about 300 seconds that the autopilot test allows a level, so the
    // loss comes from the fall and not from playing on.
    EXPECT_LT(line["seconds"].get<double>(), 30.0);
    EXPECT_EQ(run.Summary["lost"], 1);
    EXPECT_EQ(StoredCurrentLevel(), 0) << "a loss keeps the level";
}

// The shipped script writes the game's words alone, as scripts always did; spelled out as control
// lines it plays the very same levels.
TEST_F(SimLevelsTest, TheShippedScriptPlaysTheSameInEitherSpelling) {
    std::ifstream shipped(fs::path(BRAWL_SOURCE_DIR) / "tests" / "scripts" / "new-player.txt");
    ASSERT_TRUE(shipped);
    std::string spelledOut;
    int timed = 0;
    for (std::string line; std::getline(shipped, line);) {
        // The new word goes in after the first space: "0 joystick 1 0" becomes "0 control joystick
        // 1 0". Comments, empty lines and lines without a space are copied unchanged.
        const std::size_t word = line.find(' ');
        if (!line.empty() && line[0] != '#' && word != std::string::npos) {
            line.insert(word + 1, "control ");
            ++timed;
        }
        spelledOut += line + "\n";
    }
    // If hardly any line had been rewritten, the two scripts would be nearly the same text and
    // their equal results would prove nothing.
    ASSERT_GT(timed, 10);
    const fs::path spelled = m_Dir / "spelled.txt";
    std::ofstream(spelled) << spelledOut;

    std::vector<std::vector<std::string>> levels;
    for (const fs::path& script : {fs::path(BRAWL_SOURCE_DIR) / "tests" / "scripts" / "new-player.txt", spelled}) {
        // Each script gets a data folder named after its file, new-player or spelled, so the
        // second run does not start from the levels the first one won.
        const Result result =
            BrawlCommandTest::Run({"--data-dir", (m_Dir / script.stem()).string(), "sim", "--levels", "2", "--seed", "1",
                                   "--input", script.string(), "--json"});
        ASSERT_EQ(result.Status, 0) << result.Err;
        levels.push_back(Split(result.Out).LevelLines);
    }
    ASSERT_EQ(levels[0].size(), 2u);
    EXPECT_EQ(levels[1], levels[0]);
}

TEST_F(SimLevelsTest, ABrokenScriptIsNamedByFileAndLineAndNothingRuns) {
    // The first line is valid and the second is not. The empty output below shows that the script
    // is checked as a whole before any level is played.
    const fs::path script = Script("0 joystick 0 1\n1 jump\n");
    const Result result = BrawlCommandTest::Run(WithData({"sim", "--levels", "1", "--input", script.string()}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find(script.string() + ":2:"), std::string::npos) << result.Err;
    EXPECT_TRUE(result.Out.empty()) << result.Out;
}

TEST_F(SimLevelsTest, ARunKilledAfterItsFirstLevelHasWrittenEveryFinishedLevelWhole) {
    // With exec the shell is replaced by the program, so the process id from fork is the program's
    // own. Otherwise the kill below could hit only the shell and leave the program running and
    // writing.
    std::string command = "cd " + Quote(BRAWL_SOURCE_DIR) + " && exec " + Quote(BRAWL_BINARY);
    for (const std::string& arg : WithData({"sim", "--levels", "1000", "--seed", "1", "--autopilot", "--json"})) {
        command.append(" ").append(Quote(arg));
    }
    const fs::path out = m_Dir / "stdout";
    command += " >" + Quote(out.string()) + " 2>/dev/null";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit ends the child at once, so it
        // neither carries on with the tests nor runs the parent's exit handlers.
        _exit(127);
    }
    // Killed the moment anything shows: a buffered run shows nothing for many levels, and then
    // a cut at the buffer's size, in the middle of a line.
    const auto written = [&] {
        // The file does not exist until the shell opens it. The error code overload reports that
        // without throwing, and it counts as nothing written yet.
        std::error_code error;
        const auto size = fs::file_size(out, error);
        return error ? 0 : size;
    };
    // The deadline keeps a program that never prints from hanging the test; the empty file is then
    // reported below.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (written() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Waits until the process is gone, so the file can no longer grow while it is read, and leaves
    // no zombie behind. Until this call the id cannot be reused, so the kill above cannot hit
    // another process even if the program had already ended.
    waitpid(pid, nullptr, 0);

    const std::string text = Slurp(out);
    ASSERT_FALSE(text.empty()) << "no level line within two minutes";
    // A line cut off in the middle would leave the file without a final newline.
    EXPECT_EQ(text.back(), '\n') << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // accept only tells whether the line is valid JSON and does not throw, so each broken line
        // is reported with its text.
        EXPECT_TRUE(json::accept(line)) << line;
    }
}

}  // namespace
