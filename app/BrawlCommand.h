#pragma once

namespace brawl {

// The `brawl` command: parses the command line and runs a subcommand. Returns the exit status.
int RunBrawlCommand(int argc, char** argv);

}  // namespace brawl
