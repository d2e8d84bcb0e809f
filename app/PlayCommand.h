#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brawl {

struct PlayOptions {
    int Width = 0;  // 0 x 0: phone-shaped, fitted to the display
    int Height = 0;
    bool Fullscreen = false;
    bool Autopilot = false;
    bool Stats = false;
    unsigned long long Seed = 1;
    std::string RecordFile;
    std::string ScreenshotFile;
    float ScreenshotAfter = 3.0f;  // seconds of game time
    float Seconds = 0.0f;          // 0: until the window is closed
    std::string OpenScreen;        // a screen to open in place of the first welcome screen
    bool Watch = false;            // take in changed files of the assets folder while playing
    bool Tune = false;             // the tuning overlay shows from the start (F1 shows it anyway)
    std::string TuningFile = "overrides.json";  // where the overlay's "Save" writes
};

// Reads the words after "play"; returns the one line that says what is wrong, or empty.
std::string ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& out);

// `brawl play`: the game in a window. Level lines go to `out` as they finish; without a display
// one line on `err` says so and the status is 1. `settings` are the run's --set overrides, kept
// in a recording. The configuration must be loaded already.
int RunPlay(const PlayOptions& options, const std::vector<std::string>& settings, std::ostream& out,
            std::ostream& err);

}  // namespace brawl
