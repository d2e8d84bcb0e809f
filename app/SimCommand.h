#pragma once

#include "engine/input/InputScript.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brawl {

struct SimOptions {
    int Frames = 600;  // without --levels: how many frames to run
    int Levels = 0;    // with --levels: how many levels to play through
    float LevelTimeout = 300.0f;  // seconds of game time before a level is cut
    unsigned long long Seed = 1;
    bool Json = false;
    bool Autopilot = false;  // a bot plays the player through the input manager
    std::string InputFile;   // or a script of timed input does
    bool SeedGiven = false;
    // The script of InputFile, read before the configuration (a recording carries overrides).
    std::optional<engine::InputScript> Script;
};

// Reads the script of --input, if any, and takes over what a recording says: its overrides
// (before those of the command line, which win), its seed (unless --seed was given) and whether
// the autopilot played. False, with the reason on `err`, when it cannot be used.
bool PrepareSimScript(SimOptions& options, std::vector<std::string>& settings, std::ostream& err);

// Reads the words after "sim"; returns the one line that says what is wrong, or empty.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out);

// Builds the first scene headless and runs it. The configuration must be loaded already.
int RunSim(const SimOptions& options, std::ostream& out);

}  // namespace brawl
