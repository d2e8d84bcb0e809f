#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brawl {

// `brawl play`: until the game has a window it plays headless for a while and says so first.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brawl
