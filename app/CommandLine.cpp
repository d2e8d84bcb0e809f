/*
 * Splits the program's words into shared options, one command name and the words left for that
 * command, and holds the help text. ParseCommandLine walks the words once from left to right,
 * filling the caller's CommandLine as it goes and stopping at the first problem. It checks form
 * alone: whether a setting exists or a subcommand's option makes sense is left to the code that
 * runs after it.
 */
#include "app/CommandLine.h"

#include <array>
#include <string_view>

namespace brawl {
namespace {
// RunBrawlCommand ends in RunPlay for a name it has no branch for, so a new name here needs its
// own branch there.
constexpr std::array<std::string_view, 4> k_Commands = {"play", "sim", "balance", "prefs"};

bool IsCommand(std::string_view word) {
    for (std::string_view command : k_Commands) {
        if (word == command) return true;
    }
    return false;
}
}  // namespace

// Returns the text of the first problem, or nullopt. On a problem, out keeps what earlier words
// set. The shared options are matched first, so they work after the command too: sim --set A.B=1
// --levels 3 gives the command sim, one setting and the arguments --levels and 3.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Takes the next word whatever it looks like, so --data-dir --help makes --help the
        // folder. Moving i keeps the loop from reading the value again as an option.
        auto value = [&](std::string& into) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return word + " needs a value";
            into = args[++i];
            return std::nullopt;
        };
        std::string text;
        if (word == "--help" || word == "-h") {
            out.Help = true;
        } else if (word == "--version") {
            out.Version = true;
        } else if (word == "--data-dir") {
            if (auto error = value(text)) return error;
            out.DataDir = text;
        } else if (word == "--assets") {
            if (auto error = value(text)) return error;
            out.AssetsDir = text;
        } else if (word == "--overrides") {
            if (auto error = value(text)) return error;
            if (text.empty()) return "--overrides takes the file of an overrides object";
            out.OverrideFiles.emplace_back(text);
        } else if (word == "--set") {
            if (auto error = value(text)) return error;
            // A missing dot gives npos, which is greater than the place of the '=', so one
            // comparison covers both cases. A.B=1.5 passes (dot at 1, '=' at 3); A=1.5 is refused
            // (dot at 3, '=' at 1).
            if (text.find('=') == std::string::npos || text.find('.') > text.find('=')) {
                return "--set takes Group.Field=VALUE, not '" + text + "'";
            }
            out.Settings.push_back(text);
        } else if (out.Command.empty() && !word.starts_with("-")) {
            if (!IsCommand(word)) return "unknown command '" + word + "'";
            out.Command = word;
        } else if (!out.Command.empty()) {
            // No check here: options and values alike go on to the subcommand in their order.
            out.Arguments.push_back(word);
        } else {
            return "unknown option '" + word + "'";
        }
    }
    // Help and version need no command, as RunBrawlCommand answers them before it looks at one.
    if (out.Command.empty() && !out.Help && !out.Version) return "no command given";
    return std::nullopt;
}

// A fixed text: nothing ties it to k_Commands or to the defaults in the code, so a change to those
// must be made here as well.
std::string UsageText() {
    return R"(brawl - an arena brawler: punch the bots off the arena, grow on dumbbells of your colour.

usage: brawl [options] <command> [command options]

commands:
  play                      the game in a window: --size WxH, --fullscreen, --autopilot (a bot
                            plays the player), --seed S, --record FILE (write the session's input
                            for brawl sim --input), --screenshot FILE [--after SECONDS] (a PNG of
                            the window after that much game time, then exit), --seconds S (stop
                            after S seconds of game time), --stats (frame times at exit),
                            --open SCREEN (open a screen in place of the first welcome screen),
                            --watch (take in changed files of the assets folder while playing),
                            --tune (the tuning overlay; F1 shows or hides it in any window)
  sim                       play headless: --levels N (play N whole levels through the screens),
                            --frames N (without --levels; default 600), --seed S (default 1),
                            --autopilot (a bot plays the player through the input manager),
                            --input FILE (or a script of timed input does; a recording of
                            brawl play replays to its end),
                            --json (JSON lines on standard output: one per level, then a summary)
  balance                   play many levels across seeds and write a report with plots:
                            --levels N --seeds A-B --out DIR, [--jobs J] (worker processes;
                            default one per core), [--sweep Group.Field=v1,v2,...] (each value
                            side by side), [--shard K/M] (only the K-th of M parts of the seeds);
                            --report DIR... --out DIR merges finished runs into one report
  prefs list                every saved value
  prefs get KEY             one saved value
  prefs set KEY VALUE       change a saved value (whole numbers are stored as integers)
  prefs reset               forget every saved value

options:
  --data-dir DIR            where saved data lives (default $XDG_DATA_HOME/brawl,
                            else ~/.local/share/brawl)
  --assets DIR              the assets folder (default ./assets)
  --set Group.Field=VALUE   override a configuration value for this run (repeatable),
                            e.g. --set GamePlay.PlayerMouvement.MouvementSpeed=6
  --overrides FILE          the overrides of a file (repeatable, before the --set ones): a JSON
                            object of "Group.Field": value, as the tuning overlay saves them
  --help                    this text
  --version                 the version
)";
}

}  // namespace brawl
