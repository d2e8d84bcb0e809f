/*
 * Turns the words after "play" into PlayOptions and runs the session they describe. Parsing goes
 * word by word and stops at the first problem, then checks the options against each other and the
 * output files against the disk, so a bad command line is refused before a window opens. RunPlay
 * opens the session and hands it to the desktop loop or, in a web page, to the host that drives it
 * from frame callbacks.
 */
#include "app/PlayCommand.h"

#include "app/NumberArgument.h"
#include "app/OutputFile.h"
#include "app/PlaySession.h"
#include "app/WebHost.h"
#include "app/ScreenOpener.h"
#include "engine/app/WindowRunner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace brawl {

namespace {

// Splits at the first 'x', so "540x960" gives 540 and 960. "540x960x2" fails, because the second
// part must be a number to its last character.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseWholeNumber(std::string_view(text).substr(0, x), 64, 16384, width) &&
           ParseWholeNumber(std::string_view(text).substr(x + 1), 64, 16384, height);
}

bool ParseSeconds(const std::string& text, float& out) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", and a NaN would pass both range comparisons, hence
    // the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f ||
        value > 86400.0f) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. `out` may be
// partly filled when a problem is returned, so it is only to be used after an empty result.
std::string ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& out) {
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Each option with a value tests this before it touches the next word; the || stops there,
        // so args is not read past its end.
        const bool hasValue = i + 1 < args.size();
        if (word == "--fullscreen") {
            out.Fullscreen = true;
        } else if (word == "--autopilot") {
            out.Autopilot = true;
        } else if (word == "--tune") {
            out.Tune = true;
        } else if (word == "--watch") {
            out.Watch = true;
        } else if (word == "--stats") {
            out.Stats = true;
        } else if (word == "--size") {
            if (!hasValue || !ParseSize(args[++i], out.Width, out.Height)) {
                return "--size takes WIDTHxHEIGHT in pixels, e.g. --size 540x960";
            }
        } else if (word == "--record") {
            // Looks at the next word without moving on, so an empty file name is refused here; an
            // empty RecordFile means no recording.
            if (!hasValue || args[i + 1].empty()) return "--record takes the file to write the session's input to";
            out.RecordFile = args[++i];
        } else if (word == "--screenshot") {
            if (!hasValue || args[i + 1].empty()) return "--screenshot takes the PNG file to write";
            out.ScreenshotFile = args[++i];
        } else if (word == "--after") {
            if (!hasValue || !ParseSeconds(args[++i], out.ScreenshotAfter)) {
                return "--after takes seconds of game time from 0 to 86400";
            }
            afterGiven = true;
        } else if (word == "--open") {
            if (!hasValue || !ScreenOpener::IsScreen(args[i + 1])) {
                return "--open takes a screen: Screen_Welcome, Screen_InGame, Screen_LevelCompleted, Screen_LevelFailed, "
                       "Screen_LevelFailedRevive, Screen_Settings or Screen_Shop";
            }
            out.OpenScreen = args[++i];
        } else if (word == "--seconds") {
            // ParseSeconds lets 0 through, but 0 in Seconds means no time limit, so it is refused
            // as a given value.
            if (!hasValue || !ParseSeconds(args[++i], out.Seconds) || out.Seconds <= 0.0f) {
                return "--seconds takes seconds of game time above 0, up to 86400";
            }
        } else if (word == "--seed") {
            long long seed = 0;
            // Parsed as signed, up to the largest long long, so the cast below cannot change the
            // value.
            if (!hasValue || !ParseWholeNumber(args[++i], 0LL, 0x7FFFFFFFFFFFFFFFLL, seed)) {
                return "--seed takes a whole number of 0 or more";
            }
            out.Seed = static_cast<unsigned long long>(seed);
        } else {
            return "play does not take '" + word + "'";
        }
    }
    // These checks wait for the end of the loop because --after may stand before --screenshot.
    if (afterGiven && out.ScreenshotFile.empty()) return "--after goes with --screenshot FILE";
    // ScreenshotAfter counts even when --after was not given: --seconds 2 with a screenshot is
    // refused against the default of 3, while --seconds 3 is let through.
    if (!out.ScreenshotFile.empty() && out.Seconds > 0.0f && out.Seconds < out.ScreenshotAfter) {
        return fmt::format("--seconds {} ends the run before the screenshot --after {}", out.Seconds, out.ScreenshotAfter);
    }
    // An empty name means the option was not used. Checking now spares the player a whole session
    // whose output could not be saved.
    for (const std::string& file : {out.RecordFile, out.ScreenshotFile}) {
        if (file.empty()) continue;
        if (std::string problem = OutputFileProblem(file); !problem.empty()) return problem;
    }
    return {};
}

int RunPlay(const PlayOptions& options, const std::vector<std::string>& settings, std::ostream& out,
            std::ostream& err) {
    int status = 0;
    // Open sets `status` on both outcomes; it is the exit code when no session comes back.
    std::unique_ptr<PlaySession> session = PlaySession::Open(options, settings, out, err, status);
    if (!session) return status;
#ifdef __EMSCRIPTEN__
    // A page's frame callback runs the session; this returns at once and the game goes on.
    WebHost::Run(std::move(session));
    return 0;
#else
    session->Runner().Run();
    // Read only after Run has returned, since problems with the recording or the screenshot are
    // found when the session finishes.
    return session->ExitStatus();
#endif
}

}  // namespace brawl
