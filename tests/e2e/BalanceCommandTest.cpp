/*
 * Checks the balance command, which plays many seeds and settings and writes a report folder with
 * level lines, a summary and a page. The summary is worked out again from the level lines, and
 * those are compared with separate sim runs. The same plan is then played with other worker counts
 * and in shards, and has to give the same report. Refused command lines must leave no summary, and
 * the last two tests call the seed splitting and the quantile directly, without a process.
 */
#include "tests/e2e/BrawlProcess.h"

#include "app/BalanceOptions.h"
#include "app/BalanceSummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace e2e {
namespace {

using nlohmann::json;

// Two values, so each seed is played twice. The text up to the equals sign is also cut out below
// to build the --set argument of a single sim.
constexpr const char* kSweep = "GamePlay.PlayerAttacks.PunchRange=2.5,3.5";

class BalanceCommandTest : public BrawlCommandTest {
protected:
    // Puts the command name in front of the arguments. No data folder is passed, unlike the sim
    // runs, which go through WithData.
    Result Balance(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"balance"};
        all.insert(all.end(), args.begin(), args.end());
        return Run(all);
    }

    // One JSON object per line, in file order. A line that does not parse throws and fails the
    // test.
    static std::vector<json> LevelLines(const fs::path& dir) {
        std::vector<json> lines;
        std::istringstream in(Slurp(dir / "levels.jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // The summary without the timings, which differ from one playing to the next.
    static json Numbers(const fs::path& dir) {
        json summary = json::parse(Slurp(dir / "summary.json"));
        auto strip = [](json& entry) {
            // Both depend on the clock of the machine, so two playings of one plan would differ in
            // them. Erasing a key that is absent does nothing.
            for (const char* key : {"wall_seconds", "speedup"}) entry.erase(key);
        };
        for (json& entry : summary["overall"]) strip(entry);
        for (json& entry : summary["runs"]) strip(entry);
        return summary;
    }
};

// Takes a copy because it sorts. Needs at least one value: with an even count it averages the
// middle two, so 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5, and with none it would index before the
// start.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Every number of the summary is worked out again here from the level lines it came from, and
// the level lines are those `brawl sim` prints for the same seed and setting.
TEST_F(BalanceCommandTest, TheReportsNumbersAreThoseOfItsLevelLines) {
    const fs::path out = m_Dir / "report";
    const Result result = Balance({"--levels", "4", "--seeds", "1-3", "--sweep", kSweep, "--jobs", "4", "--out", out.string()});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Lines(result.Err), 6) << result.Err;  // one line per finished run, standard error not being a terminal

    const std::vector<json> lines = LevelLines(out);
    // Two sweep values by three seeds make six runs, each of four levels: 24 lines.
    ASSERT_EQ(lines.size(), 2u * 3u * 4u);
    const json summary = json::parse(Slurp(out / "summary.json"));
    ASSERT_EQ(summary["overall"].size(), 2u);
    // One entry per sweep value, each recounted from the lines that carry that value.
    for (const json& overall : summary["overall"]) {
        const std::string value = overall["sweep"];
        int levels = 0, won = 0, lost = 0, timeouts = 0, kills = 0, firstPlayed = 0, firstWon = 0, laterPlayed = 0, laterWon = 0;
        std::vector<double> seconds;
        std::map<std::string, int> firstPassWon;
        for (const json& line : lines) {
            if (line["sweep"] != value) continue;
            ++levels;
            const bool isWin = line["result"] == "won";
            won += isWin;
            lost += line["result"] == "lost";
            timeouts += line["result"] == "timeout";
            // Kills in lost or timed-out levels are left out, since the figure compared is per won
            // level.
            if (isWin) kills += line["kills"].get<int>();
            (line["loop"] == 0 ? firstPlayed : laterPlayed) += 1;
            (line["loop"] == 0 ? firstWon : laterWon) += isWin;
            // Adds 0 for a level not won, which still creates the entry, so a template never won
            // on the first pass is compared as 0.
            if (line["loop"] == 0) firstPassWon[line["template"]] += isWin;
            seconds.push_back(line["seconds"]);
        }
        EXPECT_EQ(overall["levels"], levels);
        EXPECT_EQ(overall["won"], won);
        EXPECT_EQ(overall["lost"], lost);
        EXPECT_EQ(overall["timeouts"], timeouts);
        EXPECT_EQ(overall["first_pass_levels"], firstPlayed);
        // The tolerance lets a figure rounded to about four decimals pass.
        EXPECT_NEAR(overall["first_pass_win_rate"].get<double>(), static_cast<double>(firstWon) / firstPlayed, 1e-4);
        // Without a level beyond the first pass there is no rate to compare, and the division
        // would be by zero.
        if (laterPlayed > 0) {
            EXPECT_NEAR(overall["later_win_rate"].get<double>(), static_cast<double>(laterWon) / laterPlayed, 1e-4);
        }
        // Guards the division by won below, and also means that Median gets at least one value.
        ASSERT_GT(won, 0);
        EXPECT_NEAR(overall["kills_per_won_level"].get<double>(), static_cast<double>(kills) / won, 1e-4);
        EXPECT_NEAR(overall["seconds_median"].get<double>(), Median(seconds), 1e-3);
        for (const json& t : overall["templates"]) EXPECT_EQ(t["first_pass_won"], firstPassWon[t["template"]]) << t;
    }
    // Each run's money is the stored money of a sim of that seed and value, and its lines are the sim's.
    for (const json& run : summary["runs"]) {
        // Keeps the equals sign and puts one value after it: for the run of 3.5 this gives
        // GamePlay.PlayerAttacks.PunchRange=3.5.
        const std::string setting = std::string(kSweep).substr(0, std::string(kSweep).find('=') + 1) + run["sweep"].get<std::string>();
        // The sim stores its money in this folder, so each one has to start without what the
        // previous one saved.
        fs::remove_all(Data());
        const Result sim = Run(WithData({"--set", setting, "sim", "--levels", "4", "--seed", std::to_string(run["seed"].get<int>()),
                                         "--autopilot", "--json"}));
        ASSERT_EQ(sim.Status, 0) << sim.Err;
        std::istringstream simLines(sim.Out);
        std::vector<json> expected;
        for (std::string text; std::getline(simLines, text);) expected.push_back(json::parse(text));
        // Four level lines and a closing line, which carries the money.
        ASSERT_EQ(expected.size(), 5u);
        EXPECT_EQ(run["money"], expected.back()["money"]);
        std::vector<json> got;
        // Copied, because seed and sweep are erased from it: the sim's own lines do not have them,
        // and the comparison below is of whole objects.
        for (json line : lines) {
            if (line["seed"] != run["seed"] || line["sweep"] != run["sweep"]) continue;
            line.erase("seed");
            line.erase("sweep");
            got.push_back(line);
        }
        // Dropped only now, after its money has been read, so that just the level lines are left
        // to compare.
        expected.pop_back();
        EXPECT_EQ(got, expected) << setting << " seed " << run["seed"];
    }
    const std::string page = Slurp(out / "index.html");
    EXPECT_NE(page.find("<svg"), std::string::npos);
    // Each of these could pull in or point to something outside the page, so their absence shows
    // that it stands alone as one file.
    for (const char* outside : {"<script", "src=", "href=", "@import", "url("}) EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("PunchRange=3.5"), std::string::npos);
}

// Worker count and sharding change how the runs are played, never what the report says.
TEST_F(BalanceCommandTest, JobsAndShardsGiveTheSameReport) {
    const std::vector<std::string> plan = {"--levels", "3", "--seeds", "1-3", "--sweep", kSweep};
    auto with = [&](std::vector<std::string> extra, const fs::path& out) {
        std::vector<std::string> args = plan;
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--out", out.string()});
        const Result result = Balance(args);
        EXPECT_EQ(result.Status, 0) << result.Err;
    };
    with({"--jobs", "1"}, m_Dir / "one");
    with({"--jobs", "4"}, m_Dir / "four");
    with({"--shard", "1/2"}, m_Dir / "part1");
    with({"--shard", "2/2"}, m_Dir / "part2");
    // The parts are given in reverse, so the merge passes only if it puts the runs back in order
    // itself.
    const Result merged = Balance({"--report", (m_Dir / "part2").string(), (m_Dir / "part1").string(), "--out", (m_Dir / "merged").string()});
    ASSERT_EQ(merged.Status, 0) << merged.Err;

    const json reference = Numbers(m_Dir / "one");
    EXPECT_EQ(reference["runs"].size(), 6u);
    EXPECT_EQ(Numbers(m_Dir / "four"), reference);
    EXPECT_EQ(Numbers(m_Dir / "merged"), reference);
    // Half of the plan must differ, which shows that the comparison can tell reports apart.
    EXPECT_NE(Numbers(m_Dir / "part1"), reference);
    // Compared as raw text, so the order of the lines and their formatting count as well as the
    // values.
    const std::string levels = Slurp(m_Dir / "one" / "levels.jsonl");
    EXPECT_EQ(Slurp(m_Dir / "four" / "levels.jsonl"), levels);
    EXPECT_EQ(Slurp(m_Dir / "merged" / "levels.jsonl"), levels);
}

struct RefusalCase {
    const char* Name;
    std::vector<std::string> Args;  // "OUT" and "DONE" stand for an output folder and a finished report
    int Status;
    // A piece of the expected message, looked for anywhere on standard error.
    const char* Problem;
};

class BalanceRefusalTest : public BalanceCommandTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(BalanceRefusalTest, SaysWhatIsWrongAndWritesNoReport) {
    const RefusalCase& c = GetParam();
    const fs::path done = m_Dir / "done";
    // The finished report costs a real run of the command, so it is made only for the cases that
    // name it.
    if (std::find(c.Args.begin(), c.Args.end(), "DONE") != c.Args.end()) {
        ASSERT_EQ(Balance({"--levels", "1", "--seeds", "1", "--out", done.string()}).Status, 0);
    }
    std::vector<std::string> args;
    // A placeholder is replaced only where it is the whole argument. OUT is not created here, so
    // the case that passes it to --report names a folder that does not exist.
    for (const std::string& arg : c.Args) args.push_back(arg == "OUT" ? (m_Dir / "out").string() : arg == "DONE" ? done.string() : arg);
    const Result result = Run(args);
    EXPECT_EQ(result.Status, c.Status) << result.Err;
    EXPECT_NE(result.Err.find(c.Problem), std::string::npos) << result.Err;
    EXPECT_FALSE(fs::exists(m_Dir / "out" / "summary.json"));
}

// For the empty shard, one seed is split in two: the first part gets nothing and the second gets
// seed 1, so asking for 1/2 has to be refused.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BalanceRefusalTest,
    testing::Values(
        RefusalCase{"NoOut", {"balance", "--levels", "2", "--seeds", "1-2"}, 2, "balance needs --out DIR"},
        RefusalCase{"SeedsBackwards", {"balance", "--levels", "2", "--seeds", "5-1", "--out", "OUT"}, 2, "--seeds takes A-B"},
        RefusalCase{"EmptyShard", {"balance", "--levels", "2", "--seeds", "1", "--shard", "1/2", "--out", "OUT"}, 2,
                    "--shard 1/2 has none of the seeds 1-1"},
        RefusalCase{"UnknownSweepField", {"balance", "--levels", "2", "--seeds", "1", "--sweep", "GamePlay.Nope=1,2", "--out", "OUT"}, 2,
                    "--set GamePlay.Nope: matches no field"},
        // Only the first value is checked before the workers start; the worker's own message is passed on.
        RefusalCase{"SweepValueOfTheWrongType",
                    {"balance", "--levels", "2", "--seeds", "1", "--sweep", "GamePlay.PlayerAttacks.PunchRange=3,far", "--out", "OUT"},
                    2, "GamePlay.PlayerAttacks.PunchRange: expected a number, found the text \"far\""},
        RefusalCase{"MergeOfTheSameRunTwice", {"balance", "--report", "DONE", "DONE", "--out", "OUT"}, 2,
                    "has the run of seed 1 a second time"},
        RefusalCase{"MergeOfAFolderWithoutAReport", {"balance", "--report", "OUT", "--out", "OUT"}, 2,
                    "is missing or is not a balance summary"},
        RefusalCase{"MergeWithPlayOptions", {"balance", "--report", "DONE", "--levels", "3", "--out", "OUT"}, 2,
                    "--report merges finished runs"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

// Parts are numbered from 1 and joined in order give back the whole range. When the seeds do not
// divide evenly the later parts are longer, as with ten seeds in three parts of 3, 3 and 4; with
// more parts than seeds, some are empty.
TEST(BalanceOptionsTest, ShardsSplitTheSeedsIntoConsecutiveNearEqualParts) {
    struct Case {
        long long First, Last;
        int Shards;
        std::vector<std::vector<long long>> Parts;
    };
    for (const Case& c : {Case{1, 10, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10}}}, Case{5, 6, 2, {{5}, {6}}},
                          Case{0, 2, 1, {{0, 1, 2}}}, Case{1, 2, 3, {{}, {1}, {2}}}}) {
        for (int k = 1; k <= c.Shards; ++k) {
            brawl::BalanceOptions options;
            options.FirstSeed = c.First;
            options.LastSeed = c.Last;
            options.Shard = k;
            options.Shards = c.Shards;
            EXPECT_EQ(options.ShardSeeds(), c.Parts[static_cast<std::size_t>(k - 1)]) << c.First << "-" << c.Last << " " << k << "/" << c.Shards;
        }
    }
}

// The input must be sorted. The position is q * (n - 1): for 1, 2, 3, 4 and q 0.25 it is 0.75,
// three quarters of the way from 1 to 2, hence 1.75. At q 1 it is the last element, which has no
// right neighbour to blend with, and an empty list gives 0.
TEST(BalanceSummaryTest, QuantilesInterpolateBetweenNeighbours) {
    struct Case {
        std::vector<double> Sorted;
        double Q, Expected;
    };
    for (const Case& c : {Case{{}, 0.5, 0.0}, Case{{7}, 0.25, 7.0}, Case{{1, 2, 3, 4}, 0.5, 2.5}, Case{{1, 2, 3, 4}, 0.25, 1.75},
                          Case{{10, 20, 30, 40, 50}, 0.75, 40.0}, Case{{1, 2, 3, 4}, 1.0, 4.0}, Case{{1, 2, 3, 4}, 0.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(brawl::BalanceSummary::Quantile(c.Sorted, c.Q), c.Expected) << c.Sorted.size() << " q " << c.Q;
    }
}

}  // namespace
}  // namespace e2e
