#pragma once

#include "app/SimCommand.h"

#include <ostream>

namespace engine {
class HeadlessRunner;
}

namespace brawl {

// What a run of levels came to.
struct LevelTally {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int Timeouts = 0;
};

// Plays whole levels one after another as the screens would: from Idle, start, play until the
// level is won or the player falls, then reset without a revive. A level still running after
// options.LevelTimeout seconds of game time is cut and counts as a timeout. Writes one line per
// level (JSON when asked).
LevelTally PlayLevels(engine::HeadlessRunner& runner, const SimOptions& options, std::ostream& out);

}  // namespace brawl
