#include "app/PlayCommand.h"

#include "app/NumberArgument.h"
#include "app/SimCommand.h"

#include <algorithm>

namespace brawl {

namespace {
constexpr int k_TypicalLevelSeconds = 20;
}

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int seconds = 5;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--fullscreen") continue;  // taken for when the window exists
        if (word == "--size") {
            if (i + 1 >= args.size() || args[++i].find('x') == std::string::npos) {
                err << "brawl: --size takes WIDTHxHEIGHT, e.g. --size 540x960\n";
                return 2;
            }
        } else if (word == "--seconds") {
            if (i + 1 >= args.size() || !ParseWholeNumber(args[++i], 1, 86400, seconds)) {
                err << "brawl: --seconds takes a whole number from 1 to 86400\n";
                return 2;
            }
        } else {
            err << "brawl: play does not take '" << word << "'\n";
            return 2;
        }
    }
    SimOptions options;
    options.Autopilot = true;
    options.Levels = std::max(1, seconds / k_TypicalLevelSeconds);
    out << "brawl play: there is no game window yet, so the autopilot plays " << options.Levels << " level"
        << (options.Levels == 1 ? "" : "s") << " headless\n";
    return RunSim(options, out);
}

}  // namespace brawl
