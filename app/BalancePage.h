#pragma once

#include "app/BalanceRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace brawl {

// The balance report a person looks at: one self-contained HTML page of tables and inline SVG
// plots, each sweep value side by side.
class BalancePage {
public:
    static std::string Make(const BalancePlan& plan, const std::vector<BalanceRun>& runs, const nlohmann::ordered_json& summary);
};

}  // namespace brawl
