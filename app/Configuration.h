#pragma once

#include "app/CommandLine.h"

#include <ostream>

namespace brawl {

// Points the asset loader at the assets folder, takes the --set overrides and loads both
// configuration assets. False when anything in them is broken: each problem was logged, and
// one closing line on `err` says so.
bool LoadConfiguration(const CommandLine& commandLine, std::ostream& err);

}  // namespace brawl
