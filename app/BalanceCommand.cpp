/*
 * Plays many simulated runs in worker processes, or reads back finished reports, and writes both
 * results through the same WriteReport. Play makes one BalanceRun and one job per seed and sweep
 * value, at equal positions in two vectors, and the callbacks fill the runs from the JSON lines
 * the workers print. Merge rebuilds plan and runs from each report folder and refuses reports of
 * another plan or runs that occur twice. The runs may be sorted only after the workers are done,
 * since a job finds its run by position.
 */
#include "app/BalanceCommand.h"

#include "app/BalancePage.h"
#include "app/BalanceProgress.h"
#include "app/BalanceRun.h"
#include "app/BalanceSummary.h"
#include "app/WorkerProcesses.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace brawl {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr const char* kLevelsFile = "levels.jsonl";
constexpr const char* kSummaryFile = "summary.json";
constexpr const char* kPageFile = "index.html";

// Keeps three decimals: 12.34567 becomes 12346 after scaling and rounding, then 12.346.
double Rounded(double i_Value) { return std::round(i_Value * 1000.0) / 1000.0; }

// Written whole beside the target, then moved over it, so a reader never sees half a report.
bool WriteFile(const fs::path& path, const std::string& text, std::ostream& err) {
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out a failure such as a full disk while the old report is still
        // untouched.
        if (!out.flush()) {
            err << "brawl balance: cannot write " << partial.string() << '\n';
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) {
        err << "brawl balance: cannot write " << path.string() << ": " << error.message() << '\n';
        return false;
    }
    return true;
}

bool WriteReport(const BalancePlan& plan, std::vector<BalanceRun>& runs, const fs::path& out, std::ostream& err) {
    // Workers finish and reports merge in varying order; sorting by sweep value and then seed
    // makes the same runs give the same report. Without a sweep the indexes are equal and the seed
    // alone decides.
    std::sort(runs.begin(), runs.end(), [](const BalanceRun& a, const BalanceRun& b) {
        return a.SweepIndex != b.SweepIndex ? a.SweepIndex < b.SweepIndex : a.Seed < b.Seed;
    });
    std::error_code error;
    fs::create_directories(out, error);
    if (error) {
        err << "brawl balance: cannot make the folder " << out.string() << ": " << error.message() << '\n';
        return false;
    }
    std::string levels;
    for (const BalanceRun& run : runs) {
        for (const ordered_json& line : run.Levels) levels += line.dump() + '\n';
    }
    const ordered_json summary = BalanceSummary::Make(plan, runs);
    // The first failed write stops the rest. Each file is replaced whole, but the three are not
    // replaced together, so after a failure new and old files can stand side by side.
    return WriteFile(out / kLevelsFile, levels, err) && WriteFile(out / kSummaryFile, summary.dump(2) + '\n', err) &&
           WriteFile(out / kPageFile, BalancePage::Make(plan, runs, summary), err);
}

// Names the run's folder, with sweep values counted from 1: index 0 and seed 7 give
// "sweep1-seed7". Seed and index together identify a run, so no two runs of a plan share a folder.
std::string RunName(const BalancePlan& plan, const BalanceRun& run) {
    return plan.Sweeping() ? fmt::format("sweep{}-seed{}", run.SweepIndex + 1, run.Seed) : fmt::format("seed{}", run.Seed);
}

std::string RunLabel(const BalancePlan& plan, const BalanceRun& run) {
    return plan.Sweeping() ? fmt::format("seed {}, {}", run.Seed, plan.GroupName(run.SweepIndex)) : fmt::format("seed {}", run.Seed);
}

// The first lines of a worker's standard error, to say why it failed.
std::string FirstLines(const fs::path& path, int i_Count) {
    // A file that cannot be opened yields no lines, and the failure message then simply ends
    // without them.
    std::ifstream in(path);
    std::string text;
    std::string line;
    for (int i = 0; i < i_Count && std::getline(in, line); ++i) text += "\n  " + line;
    return text;
}

fs::path ThisProgram() {
    // Linux keeps a link to the running executable here. An empty path stands for failure, and
    // Play stops on it before any folder is touched.
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

std::vector<std::string> WorkerArgs(const fs::path& program, const BalancePlan& plan, const BalanceRun& run, const fs::path& data,
                                    const CommandLine& commandLine) {
    // Paths are made absolute so they mean the same whatever folder the worker runs in. The
    // general options come before the word "sim", the options of the simulation after it.
    std::vector<std::string> args = {program.string(), "--data-dir", data.string(), "--assets",
                                     fs::absolute(commandLine.AssetsDir.value_or("assets")).string()};
    for (const fs::path& file : commandLine.OverrideFiles) {
        args.push_back("--overrides");
        args.push_back(fs::absolute(file).string());
    }
    for (const std::string& setting : plan.Settings) {
        args.push_back("--set");
        args.push_back(setting);
    }
    // The sweep value last, so it wins over the rest.
    if (plan.Sweeping()) {
        args.push_back("--set");
        args.push_back(plan.SweepField + "=" + plan.SweepValues[static_cast<std::size_t>(run.SweepIndex)]);
    }
    // With 20 levels and seed 7 the tail reads: sim --levels 20 --seed 7 --autopilot --json. The
    // JSON output is what onLine in Play reads.
    for (const char* word : {"sim", "--levels"}) args.emplace_back(word);
    args.push_back(std::to_string(plan.Levels));
    args.emplace_back("--seed");
    args.push_back(std::to_string(run.Seed));
    for (const char* word : {"--autopilot", "--json"}) args.emplace_back(word);
    return args;
}

int Play(const BalanceOptions& options, const CommandLine& commandLine, std::ostream& err) {
    BalancePlan plan;
    plan.Levels = options.Levels;
    plan.SweepField = options.SweepField;
    plan.SweepValues = options.SweepValues;
    // The settings go into the plan as well as to the workers, so that the report records them and
    // Merge can compare them.
    plan.Settings = commandLine.Settings;
    for (const fs::path& file : commandLine.OverrideFiles) plan.OverrideFiles.push_back(file.string());

    std::vector<BalanceRun> runs;
    for (int group = 0; group < plan.Groups(); ++group) {
        for (long long seed : options.ShardSeeds()) {
            BalanceRun run;
            run.Seed = seed;
            // -1 marks a run without a sweep; otherwise the index points into the plan's sweep
            // values.
            run.SweepIndex = plan.Sweeping() ? group : -1;
            runs.push_back(std::move(run));
        }
    }
    const fs::path program = ThisProgram();
    // Checked before the loop below, which clears the folders of earlier runs.
    if (program.empty()) {
        err << "brawl balance: cannot find this program to start its workers\n";
        return 1;
    }
    std::vector<WorkerProcesses::Job> jobs;
    std::error_code error;
    for (const BalanceRun& run : runs) {
        const fs::path folder = options.Out / "runs" / RunName(plan, run);
        // Every run starts from a fresh save; only the run's own folder is cleared.
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        if (error) {
            err << "brawl balance: cannot make the folder " << folder.string() << ": " << error.message() << '\n';
            return 1;
        }
        // Jobs are added in the order of the runs, so job i belongs to runs[i]; both callbacks
        // rely on it.
        jobs.push_back({WorkerArgs(program, plan, run, folder / "data", commandLine), folder / "stderr.txt"});
    }

    // The standard lets hardware_concurrency return 0 when the count is unknown, so at least one
    // worker is asked for.
    const int parallel = options.Jobs > 0 ? options.Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    BalanceProgress progress(err, ::isatty(STDERR_FILENO) == 1, static_cast<int>(runs.size()) * plan.Levels,
                             static_cast<int>(runs.size()));
    // Tells a run that reached its closing summary from one that merely printed level lines.
    std::vector<bool> summarised(runs.size(), false);
    std::string failure;
    int failedStatus = 1;
    const auto onLine = [&](std::size_t i_Job, const std::string& i_Text) {
        BalanceRun& run = runs[i_Job];
        // With exceptions turned off a line that is not JSON comes back as a discarded value,
        // which is not an object, so stray output is skipped.
        ordered_json line = ordered_json::parse(i_Text, nullptr, false);
        if (!line.is_object()) return;
        // The line with a "summary" key carries the totals of the run; it is neither stored nor
        // counted as a level.
        if (line.contains("summary")) {
            run.Money = line.value("money", 0);
            run.GameSeconds = Rounded(line.value("game_seconds", 0.0));
            run.WallSeconds = Rounded(line.value("wall_seconds", 0.0));
            summarised[i_Job] = true;
            return;
        }
        // The worker's line is tagged with its seed and sweep value, because levels.jsonl mixes
        // all runs and ReadReport finds each line's owner by these two.
        line["seed"] = run.Seed;
        if (plan.Sweeping()) line["sweep"] = plan.SweepValues[static_cast<std::size_t>(run.SweepIndex)];
        run.Levels.push_back(std::move(line));
        progress.LevelDone();
    };
    const auto onDone = [&](std::size_t i_Job, int i_Status) {
        const BalanceRun& run = runs[i_Job];
        // A clean exit is not enough: the summary must have arrived and the number of level lines
        // must match, or a run cut short would distort the averages.
        if (i_Status != 0 || !summarised[i_Job] || static_cast<int>(run.Levels.size()) != plan.Levels) {
            failure = fmt::format("the run of {} stopped (status {}) after {} of {} levels; its errors ({}):{}", RunLabel(plan, run),
                                  i_Status, run.Levels.size(), plan.Levels, jobs[i_Job].ErrorFile.string(),
                                  FirstLines(jobs[i_Job].ErrorFile, 10));
            if (i_Status == 2) failedStatus = 2;  // the run refused its configuration
            return false;
        }
        // Counted from the level lines themselves; a line without a result counts as not won.
        const int won = static_cast<int>(std::count_if(run.Levels.begin(), run.Levels.end(),
                                                       [](const ordered_json& l) { return l.value("result", "") == "won"; }));
        progress.RunDone(fmt::format("{}: {} levels, won {}, money {}, {:.1f} s", RunLabel(plan, run), run.Levels.size(), won, run.Money,
                                     run.WallSeconds));
        return true;
    };
    const bool finished = WorkerProcesses::Run(jobs, parallel, onLine, onDone);
    progress.Finish();
    if (!finished) {
        // The reason is filled in only by onDone, so an empty one means that no finished job was
        // found at fault.
        err << "brawl balance: " << (failure.empty() ? std::string("a worker could not be started") : failure) << '\n';
        return failedStatus;
    }
    return WriteReport(plan, runs, options.Out, err) ? 0 : 1;
}

// One finished report: its plan, and its runs with their level lines. False, with the reason.
bool ReadReport(const fs::path& dir, BalancePlan& plan, std::vector<BalanceRun>& runs, std::string& problem) {
    std::ifstream summaryFile(dir / kSummaryFile);
    // A missing file parses to a discarded value instead of throwing, so it gets the same message
    // as a damaged one.
    const ordered_json summary = ordered_json::parse(summaryFile, nullptr, false);
    if (!summary.is_object() || !summary["runs"].is_array() || !summary["levels_per_run"].is_number_integer()) {
        problem = (dir / kSummaryFile).string() + " is missing or is not a balance summary";
        return false;
    }
    plan.Levels = summary["levels_per_run"].get<int>();
    if (summary["sweep"].is_object()) {
        plan.SweepField = summary["sweep"].value("field", "");
        plan.SweepValues = summary["sweep"].value("values", std::vector<std::string>{});
    }
    plan.Settings = summary.value("settings", std::vector<std::string>{});
    plan.OverrideFiles = summary.value("overrides", std::vector<std::string>{});
    for (const ordered_json& entry : summary["runs"]) {
        BalanceRun run;
        run.Seed = entry.value("seed", 0LL);
        if (plan.Sweeping()) {
            // The summary names the sweep value as text, and its position among the plan's values
            // becomes the index again. ParseSweep refuses repeated values, so the position is
            // unambiguous.
            const auto found = std::find(plan.SweepValues.begin(), plan.SweepValues.end(), entry.value("sweep", ""));
            if (found == plan.SweepValues.end()) {
                problem = fmt::format("{}: a run has a sweep value that is not among the sweep's", (dir / kSummaryFile).string());
                return false;
            }
            run.SweepIndex = static_cast<int>(found - plan.SweepValues.begin());
        }
        run.Money = entry.value("money", 0);
        run.GameSeconds = entry.value("game_seconds", 0.0);
        run.WallSeconds = entry.value("wall_seconds", 0.0);
        runs.push_back(std::move(run));
    }
    std::ifstream levels(dir / kLevelsFile);
    if (!levels) {
        problem = (dir / kLevelsFile).string() + " is missing";
        return false;
    }
    // Counts from 1, so the message below points at the line as an editor numbers it.
    int number = 0;
    for (std::string text; std::getline(levels, text);) {
        ++number;
        ordered_json line = ordered_json::parse(text, nullptr, false);
        // A value that is not in the sweep gives the index just past the end, for instance 2 for
        // two values. No run has that index, so the line is refused below.
        const int sweep = plan.Sweeping() && line.is_object()
                              ? static_cast<int>(std::find(plan.SweepValues.begin(), plan.SweepValues.end(), line.value("sweep", "")) -
                                                 plan.SweepValues.begin())
                              : -1;
        // A line that is not a JSON object matches no run either, so damaged lines and lines of
        // foreign runs end in the same message.
        const auto owner = std::find_if(runs.begin(), runs.end(), [&](const BalanceRun& run) {
            return line.is_object() && run.Seed == line.value("seed", -1LL) && run.SweepIndex == sweep;
        });
        if (owner == runs.end()) {
            problem = fmt::format("{}:{}: a level line of no run in {}", (dir / kLevelsFile).string(), number, kSummaryFile);
            return false;
        }
        owner->Levels.push_back(std::move(line));
    }
    // Finds a levels file that was cut short: its lines may all have owners while some run has too
    // few.
    for (const BalanceRun& run : runs) {
        if (static_cast<int>(run.Levels.size()) != plan.Levels) {
            problem = fmt::format("{}: the run of seed {} has {} level lines, not {}", (dir / kLevelsFile).string(), run.Seed,
                                  run.Levels.size(), plan.Levels);
            return false;
        }
    }
    return true;
}

int Merge(const BalanceOptions& options, std::ostream& err) {
    BalancePlan plan;
    std::vector<BalanceRun> runs;
    for (std::size_t i = 0; i < options.ReportDirs.size(); ++i) {
        const fs::path& dir = options.ReportDirs[i];
        BalancePlan part;
        std::vector<BalanceRun> partRuns;
        std::string problem;
        if (!ReadReport(dir, part, partRuns, problem)) {
            err << "brawl balance: " << problem << '\n';
            return 2;
        }
        // The first report sets the plan the others must equal. The sweep values must agree in
        // order too, since a run's SweepIndex is a position in that list.
        if (i == 0) {
            plan = part;
        } else if (part.Levels != plan.Levels || part.SweepField != plan.SweepField || part.SweepValues != plan.SweepValues ||
                   part.Settings != plan.Settings || part.OverrideFiles != plan.OverrideFiles) {
            err << "brawl balance: " << dir.string() << " was played with other levels, sweep or settings than "
                << options.ReportDirs.front().string() << "; only runs of the same plan merge\n";
            return 2;
        }
        for (BalanceRun& run : partRuns) {
            // A run taken twice would weigh double in every average. Runs are added one at a time,
            // so a repeat within a single report is found as well.
            const bool twice = std::any_of(runs.begin(), runs.end(),
                                           [&](const BalanceRun& r) { return r.Seed == run.Seed && r.SweepIndex == run.SweepIndex; });
            if (twice) {
                err << "brawl balance: " << dir.string() << " has the run of " << RunLabel(plan, run) << " a second time\n";
                return 2;
            }
            runs.push_back(std::move(run));
        }
    }
    // Writing starts only after all reports were read and accepted, so a refused merge leaves the
    // output folder alone.
    if (!WriteReport(plan, runs, options.Out, err)) return 1;
    err << fmt::format("balance: merged {} runs from {} reports into {}\n", runs.size(), options.ReportDirs.size(), options.Out.string());
    return 0;
}

}  // namespace

// Returns the exit status: 0 when the report is written, 2 when a report cannot be merged or a
// worker ended with status 2, and 1 for other failures to run or write.
int RunBalance(const BalanceOptions& options, const CommandLine& commandLine, std::ostream& err) {
    return options.Merging() ? Merge(options, err) : Play(options, commandLine, err);
}

}  // namespace brawl
