#pragma once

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
};

// Reads the words after "sim"; returns the one line that says what is wrong, or empty.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out);

// Builds the first scene headless and runs it. The configuration must be loaded already.
int RunSim(const SimOptions& options, std::ostream& out);

}  // namespace brawl
