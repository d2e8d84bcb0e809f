#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brawl {

// What the command line asked for. Options of the whole command may stand before or after the
// subcommand; the subcommand's own words are kept in order for it.
struct CommandLine {
    std::string Command;                 // "play", "sim", "balance", "prefs"; empty with --help or --version
    std::vector<std::string> Arguments;  // the subcommand's words, its options included
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> AssetsDir;
    std::vector<std::filesystem::path> OverrideFiles;  // each --overrides FILE, read before the --set
    std::vector<std::string> Settings;  // each --set Group.Field=VALUE
    bool Help = false;
    bool Version = false;
};

// Fills `out`, or returns the one line that says what is wrong with the command line.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);

std::string UsageText();

}  // namespace brawl
