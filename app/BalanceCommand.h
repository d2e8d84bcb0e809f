#pragma once

#include "app/BalanceOptions.h"
#include "app/CommandLine.h"

#include <ostream>

namespace brawl {

// `brawl balance`: plays the runs of levels the options ask for, each in a worker process of this
// same program (`brawl sim --autopilot --json` with a data folder of its own under the output
// folder), or merges the reports of finished runs, and writes the report: levels.jsonl,
// summary.json and index.html in the output folder. Progress and problems go to `err`.
int RunBalance(const BalanceOptions& options, const CommandLine& commandLine, std::ostream& err);

}  // namespace brawl
