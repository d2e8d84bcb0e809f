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

// Plays whole levels one after another through the screens, whose buttons the screens' autopilot
// presses: tap to start, play until the level is won or lost for good (a revive plays on), take
// the reward, and on to the next level. A level still running after options.LevelTimeout
// seconds of game time is cut, reset and counts as a timeout. Writes one line per level (JSON
// when asked) with the reward the completed screen paid.
LevelTally PlayLevels(engine::HeadlessRunner& runner, const SimOptions& options, std::ostream& out);

}  // namespace brawl
