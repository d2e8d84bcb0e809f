#pragma once

#include "app/BalanceRun.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace brawl {

// The numbers of a balance report, from the level lines of its runs: per run and, for each sweep
// value (or all runs without a sweep), overall. Runs must come in the order of the report (by
// sweep value, then seed), so the same runs give the same numbers however they were played.
class BalanceSummary {
public:
    // The share of levels won that counts as balanced, by pass.
    static constexpr double kFirstPassBand[2] = {0.60, 0.85};
    static constexpr double kLaterBand[2] = {0.35, 0.70};

    static nlohmann::ordered_json Make(const BalancePlan& plan, const std::vector<BalanceRun>& runs);

    // The numbers of any set of runs (one run, or a sweep value's).
    static nlohmann::ordered_json Numbers(const std::vector<const BalanceRun*>& runs);
    // Won and played per level template, by pass, templates in the order they were first met.
    static nlohmann::ordered_json Templates(const std::vector<const BalanceRun*>& runs);

    // The q-quantile of sorted values, interpolated between neighbours; 0 when there are none.
    static double Quantile(const std::vector<double>& sorted, double q);
};

}  // namespace brawl
