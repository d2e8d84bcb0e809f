/*
 * Turns the words after "balance" into options and works out which seeds a shard plays. The small
 * parsers check form and range of single values, and ParseBalanceOptions then checks what the
 * options mean together. The defaults of BalanceOptions matter here: zero levels and a last seed
 * below the first tell that an option was not given.
 */
#include "app/BalanceOptions.h"

#include "app/NumberArgument.h"

#include <algorithm>
#include <string_view>

namespace brawl {
namespace {

constexpr long long kMaxSeed = 0x7FFFFFFFFFFFFFFFLL;
constexpr long long kMaxSeeds = 100'000;

bool ParseSeeds(std::string_view text, long long& first, long long& last) {
    const std::size_t dash = text.find('-');
    // A single number is a range of one seed: "5" gives 5 to 5.
    if (dash == std::string_view::npos) {
        if (!ParseWholeNumber(text, 0LL, kMaxSeed, first)) return false;
        last = first;
        return true;
    }
    // Order is checked before the distance, and both ends are zero or more, so the subtraction
    // cannot overflow. "1-100000" has a distance of 99999 and passes, while "0-100000" is one seed
    // too many.
    return ParseWholeNumber(text.substr(0, dash), 0LL, kMaxSeed, first) &&
           ParseWholeNumber(text.substr(dash + 1), 0LL, kMaxSeed, last) && first <= last &&
           last - first < kMaxSeeds;
}

bool ParseShard(std::string_view text, int& shard, int& shards) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    // The number of parts is read first because it is the upper limit for the part: "3/2" is
    // refused.
    return ParseWholeNumber(text.substr(slash + 1), 1, 10'000, shards) &&
           ParseWholeNumber(text.substr(0, slash), 1, shards, shard);
}

// "Group.Field=v1,v2,..." with distinct, non-empty values.
bool ParseSweep(const std::string& text, std::string& field, std::vector<std::string>& values) {
    const std::size_t equals = text.find('=');
    // The dot must come before the equals sign. Without a dot find gives npos, which is larger
    // than any position, so "Speed=1.5" and "Speed=2" are both refused.
    if (equals == std::string::npos || equals == 0 || text.find('.') > equals) return false;
    field = text.substr(0, equals);
    values.clear();
    std::string_view rest = std::string_view(text).substr(equals + 1);
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string value(rest.substr(0, comma));
        // Also refuses a trailing comma, which leaves an empty last value. Values are compared as
        // text, so "1" and "1.0" count as different.
        if (value.empty() || std::find(values.begin(), values.end(), value) != values.end()) return false;
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return values.size() <= 64;
}

}  // namespace

std::vector<long long> BalanceOptions::ShardSeeds() const {
    const long long count = LastSeed - FirstSeed + 1;
    std::vector<long long> seeds;
    if (count <= 0) return seeds;
    // Multiplying before dividing makes each part end where the next begins. Ten seeds in three
    // parts give offsets 0-3, 3-6 and 6-10 with the end excluded, so 3, 3 and 4 seeds.
    const long long from = count * (Shard - 1) / Shards;
    const long long to = count * Shard / Shards;
    for (long long i = from; i < to; ++i) seeds.push_back(FirstSeed + i);
    return seeds;
}

std::string ParseBalanceOptions(const std::vector<std::string>& args, BalanceOptions& out) {
    bool playing = false;  // an option that only a run of levels takes
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Tested before each ++i below, so the index never runs past the last word.
        const bool hasValue = i + 1 < args.size();
        if (word == "--levels") {
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 1'000'000, out.Levels)) {
                return "--levels takes a whole number from 1 to 1000000";
            }
            playing = true;
        } else if (word == "--seeds") {
            if (!hasValue || !ParseSeeds(args[++i], out.FirstSeed, out.LastSeed)) {
                return "--seeds takes A-B, whole numbers with A <= B and at most 100000 seeds, or one seed";
            }
            playing = true;
        } else if (word == "--jobs") {
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 1024, out.Jobs)) return "--jobs takes a whole number from 1 to 1024";
            playing = true;
        } else if (word == "--sweep") {
            if (!hasValue || !ParseSweep(args[++i], out.SweepField, out.SweepValues)) {
                return "--sweep takes Group.Field=v1,v2,... with up to 64 different values";
            }
            playing = true;
        } else if (word == "--shard") {
            if (!hasValue || !ParseShard(args[++i], out.Shard, out.Shards)) {
                return "--shard takes K/M, the K-th of M parts, 1 <= K <= M";
            }
            playing = true;
        } else if (word == "--out") {
            if (!hasValue || args[i + 1].empty()) return "--out takes the folder to write the report to";
            out.Out = args[++i];
        } else if (word == "--report") {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) out.ReportDirs.emplace_back(args[++i]);
            if (out.ReportDirs.empty()) return "--report takes the folders of finished runs to merge";
        } else {
            return "balance does not take '" + word + "'";
        }
    }
    if (out.Out.empty()) return "balance needs --out DIR, the folder to write the report to";
    // Merging is settled first, because the checks after it would demand levels and seeds that a
    // merge does not take.
    if (out.Merging()) {
        if (playing) return "balance --report merges finished runs; --levels, --seeds, --jobs, --sweep and --shard do not apply";
        return {};
    }
    // The parser accepts 1 or more, so 0 can only mean that the option is missing.
    if (out.Levels == 0) return "balance needs --levels N";
    if (out.LastSeed < out.FirstSeed) return "balance needs --seeds A-B";
    // Happens with more parts than seeds: for two seeds, part 1 of 5 covers offsets 0 to 2*1/5 = 0
    // and is empty.
    if (out.ShardSeeds().empty()) {
        return "--shard " + std::to_string(out.Shard) + "/" + std::to_string(out.Shards) + " has none of the seeds " +
               std::to_string(out.FirstSeed) + "-" + std::to_string(out.LastSeed);
    }
    return {};
}

}  // namespace brawl
