/*
 * Turns the level lines of finished runs into the report's JSON. Make builds the header from the
 * plan, then calls Numbers once for each run and once for each sweep group, adding Templates to
 * the groups. Both read the lines by key with a default, so a missing key counts as zero or empty
 * text. Nothing here keeps state between calls, and the keys of the output stay in the order they
 * are inserted.
 */
#include "app/BalanceSummary.h"

#include <algorithm>
#include <cmath>

namespace brawl {
namespace {

using nlohmann::ordered_json;

// The scale is a power of ten: with 10000, 0.73456 becomes 7346 / 10000 = 0.7346.
double Round(double i_Value, double i_Scale) { return std::round(i_Value * i_Scale) / i_Scale; }

// Null when nothing was played, so that an empty pass can't be mistaken for one with no wins.
ordered_json Rate(int i_Won, int i_Played) {
    return i_Played > 0 ? ordered_json(Round(static_cast<double>(i_Won) / i_Played, 10000.0)) : ordered_json(nullptr);
}

// A line without a loop number counts as a first pass.
bool FirstPass(const ordered_json& i_Line) { return i_Line.value("loop", 0) == 0; }

}  // namespace

double BalanceSummary::Quantile(const std::vector<double>& sorted, double q) {
    // size() is unsigned, so size() - 1 below would wrap around on an empty list.
    if (sorted.empty()) return 0.0;
    const double position = q * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(position));
    // At q = 1 below is already the last index; the cap keeps above inside the list.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double t = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * t;
}

ordered_json BalanceSummary::Numbers(const std::vector<const BalanceRun*>& runs) {
    int levels = 0, won = 0, lost = 0, timeouts = 0;
    int firstPlayed = 0, firstWon = 0, laterPlayed = 0, laterWon = 0;
    int killsInWins = 0, money = 0;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    std::vector<double> seconds;
    for (const BalanceRun* run : runs) {
        money += run->Money;
        gameSeconds += run->GameSeconds;
        wallSeconds += run->WallSeconds;
        for (const ordered_json& line : run->Levels) {
            ++levels;
            const std::string result = line.value("result", "");
            const bool isWin = result == "won";
            if (isWin) {
                ++won;
                killsInWins += line.value("kills", 0);
            } else if (result == "lost") {
                ++lost;
            } else {
                // Whatever is neither won nor lost lands here, a missing result too, so won, lost
                // and timeouts add up to levels.
                ++timeouts;
            }
            (FirstPass(line) ? firstPlayed : laterPlayed) += 1;
            if (isWin) (FirstPass(line) ? firstWon : laterWon) += 1;
            seconds.push_back(line.value("seconds", 0.0));
        }
    }
    // Quantile needs the order. The times are those of levels however they ended, while kills were
    // counted in wins alone.
    std::sort(seconds.begin(), seconds.end());
    ordered_json numbers = {
        {"levels", levels},
        {"won", won},
        {"lost", lost},
        {"timeouts", timeouts},
        {"first_pass_levels", firstPlayed},
        {"first_pass_win_rate", Rate(firstWon, firstPlayed)},
        {"later_levels", laterPlayed},
        {"later_win_rate", Rate(laterWon, laterPlayed)},
        {"seconds_p25", Round(Quantile(seconds, 0.25), 1000.0)},
        {"seconds_median", Round(Quantile(seconds, 0.5), 1000.0)},
        {"seconds_p75", Round(Quantile(seconds, 0.75), 1000.0)},
        {"kills_per_won_level", won > 0 ? ordered_json(Round(static_cast<double>(killsInWins) / won, 10000.0)) : ordered_json(nullptr)},
        {"money", money},
    };
    if (runs.size() > 1) numbers["money_per_run"] = Round(static_cast<double>(money) / static_cast<double>(runs.size()), 100.0);
    // How fast the runs played; the only numbers that differ from one playing to the next.
    numbers["game_seconds"] = Round(gameSeconds, 1000.0);
    // A sum over the runs, so runs played side by side add up their times even where they
    // overlapped.
    numbers["wall_seconds"] = Round(wallSeconds, 1000.0);
    numbers["speedup"] = wallSeconds > 0.0 ? Round(gameSeconds / wallSeconds, 10.0) : 0.0;
    return numbers;
}

ordered_json BalanceSummary::Templates(const std::vector<const BalanceRun*>& runs) {
    struct Tally {
        std::string Name;
        int Played[2] = {0, 0};
        int Won[2] = {0, 0};
    };
    std::vector<Tally> tallies;
    for (const BalanceRun* run : runs) {
        for (const ordered_json& line : run->Levels) {
            const std::string name = line.value("template", "");
            auto found = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) { return t.Name == name; });
            // insert returns the new element's position, which stays right even when the vector
            // has moved its storage.
            if (found == tallies.end()) found = tallies.insert(tallies.end(), Tally{name});
            const int pass = FirstPass(line) ? 0 : 1;
            ++found->Played[pass];
            if (line.value("result", "") == "won") ++found->Won[pass];
        }
    }
    ordered_json list = ordered_json::array();
    for (const Tally& t : tallies) {
        list.push_back({{"template", t.Name},
                        {"first_pass_levels", t.Played[0]},
                        {"first_pass_won", t.Won[0]},
                        {"first_pass_win_rate", Rate(t.Won[0], t.Played[0])},
                        {"later_levels", t.Played[1]},
                        {"later_won", t.Won[1]},
                        {"later_win_rate", Rate(t.Won[1], t.Played[1])}});
    }
    return list;
}

ordered_json BalanceSummary::Make(const BalancePlan& plan, const std::vector<BalanceRun>& runs) {
    ordered_json seeds = ordered_json::array();
    for (const BalanceRun& run : runs) {
        // A seed comes back with each sweep value it was played for, but is listed once.
        if (std::find(seeds.begin(), seeds.end(), run.Seed) == seeds.end()) seeds.push_back(run.Seed);
    }
    std::sort(seeds.begin(), seeds.end());
    ordered_json summary = {
        {"levels_per_run", plan.Levels},
        {"seeds", seeds},
        {"sweep", plan.Sweeping() ? ordered_json{{"field", plan.SweepField}, {"values", plan.SweepValues}} : ordered_json(nullptr)},
        {"settings", plan.Settings},
        {"overrides", plan.OverrideFiles},
        {"band", {{"first_pass", {kFirstPassBand[0], kFirstPassBand[1]}}, {"later", {kLaterBand[0], kLaterBand[1]}}}},
    };
    ordered_json perRun = ordered_json::array();
    for (const BalanceRun& run : runs) {
        ordered_json entry = {{"seed", run.Seed}};
        // When sweeping, SweepIndex must be a valid index into the values: -1 would cast to a huge
        // one.
        if (plan.Sweeping()) entry["sweep"] = plan.SweepValues[static_cast<std::size_t>(run.SweepIndex)];
        entry.update(Numbers({&run}));
        perRun.push_back(std::move(entry));
    }
    ordered_json overall = ordered_json::array();
    // A sweep value with no runs still gets its entry, with zero counts and null rates.
    for (int group = 0; group < plan.Groups(); ++group) {
        std::vector<const BalanceRun*> members;
        for (const BalanceRun& run : runs) {
            if (!plan.Sweeping() || run.SweepIndex == group) members.push_back(&run);
        }
        ordered_json entry = {{"sweep", plan.Sweeping() ? ordered_json(plan.SweepValues[static_cast<std::size_t>(group)]) : ordered_json(nullptr)},
                              {"runs", members.size()}};
        entry.update(Numbers(members));
        entry["templates"] = Templates(members);
        overall.push_back(std::move(entry));
    }
    summary["overall"] = std::move(overall);
    summary["runs"] = std::move(perRun);
    return summary;
}

}  // namespace brawl
