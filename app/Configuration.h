#pragma once

#include "app/CommandLine.h"

#include <ostream>
#include <string>
#include <vector>

namespace brawl {

// Points the asset loader at the assets folder, takes the --set overrides and loads both
// configuration assets. False when anything in them is broken: each problem was logged, and
// one closing line on `err` says so.
bool LoadConfiguration(const CommandLine& commandLine, std::ostream& err);

// The overrides the configuration was loaded with, overrides files' entries first, each as a
// --set Group.Field=VALUE would give it (what a recording keeps).
std::vector<std::string> LoadedSettings();

}  // namespace brawl
