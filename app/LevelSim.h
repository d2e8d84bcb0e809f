#pragma once

#include "app/SimCommand.h"

#include <ostream>

namespace engine {
class HeadlessRunner;
}

namespace brawl {

// Plays the game flow level after level: reset, build the level of the stored counter, place the
// fighters, start, run, end, reset. Until fighters can win, a level ends when its time is up and
// the run completes it, so the counter walks through the templates and their passes.
// Writes one JSON line per level when asked; returns how many levels were played.
int PlayLevels(engine::HeadlessRunner& runner, const SimOptions& options, std::ostream& out);

}  // namespace brawl
