#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace brawl {

// One run of `brawl balance`: the levels one seed (and one sweep value) played from a fresh save.
struct BalanceRun {
    long long Seed = 0;
    int SweepIndex = -1;  // into the plan's sweep values; -1 without a sweep
    std::vector<nlohmann::ordered_json> Levels;  // the sim's level lines, each with its seed (and sweep)
    int Money = 0;        // stored at the end
    double GameSeconds = 0.0;
    double WallSeconds = 0.0;
};

// What the runs were asked to be; a merge only joins runs of the same plan.
struct BalancePlan {
    int Levels = 0;
    std::string SweepField;
    std::vector<std::string> SweepValues;
    std::vector<std::string> Settings;       // --set, in order
    std::vector<std::string> OverrideFiles;  // --overrides, in order, as given

    bool Sweeping() const { return !SweepField.empty(); }
    // One group of runs per sweep value, or a single one without a sweep.
    int Groups() const { return Sweeping() ? static_cast<int>(SweepValues.size()) : 1; }
    std::string GroupName(int i_Group) const {
        return Sweeping() ? SweepField + "=" + SweepValues[static_cast<std::size_t>(i_Group)] : "all runs";
    }
};

}  // namespace brawl
