#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brawl {

// What `brawl balance` was asked to do: play runs of levels across seeds (and sweep values) and
// report on them, or merge the reports of finished runs (--report).
struct BalanceOptions {
    int Levels = 0;
    long long FirstSeed = 0;
    long long LastSeed = -1;
    int Jobs = 0;  // 0: one per core
    std::string SweepField;  // "Group.Field"; empty without --sweep
    std::vector<std::string> SweepValues;
    int Shard = 1;  // the K of --shard K/M, from 1
    int Shards = 1;
    std::vector<std::filesystem::path> ReportDirs;  // --report DIR...
    std::filesystem::path Out;

    bool Merging() const { return !ReportDirs.empty(); }
    // The seeds of this shard: the K-th of M near-equal consecutive parts of A-B.
    std::vector<long long> ShardSeeds() const;
};

// Reads the words after "balance"; returns the one line that says what is wrong, or empty.
std::string ParseBalanceOptions(const std::vector<std::string>& args, BalanceOptions& out);

}  // namespace brawl
