#include "app/SimCommand.h"

#include "app/LevelSim.h"
#include "app/NumberArgument.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scene/MainScene.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace brawl {

std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--json") {
            out.Json = true;
        } else if (word == "--frames") {
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 100'000'000, out.Frames)) {
                return "--frames takes a whole number from 1 to 100000000";
            }
        } else if (word == "--levels") {
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 1'000'000, out.Levels)) {
                return "--levels takes a whole number from 1 to 1000000";
            }
        } else if (word == "--seed") {
            long long seed = 0;
            if (!hasValue || !ParseWholeNumber(args[++i], 0LL, 0x7FFFFFFFFFFFFFFFLL, seed)) {
                return "--seed takes a whole number of 0 or more";
            }
            out.Seed = static_cast<unsigned long long>(seed);
        } else {
            return "sim does not take '" + word + "'";
        }
    }
    return {};
}

int RunSim(const SimOptions& options, std::ostream& out) {
    const auto wallStart = std::chrono::steady_clock::now();
    engine::HeadlessRunner runner(options.Seed);
    MainScene::Build(runner.scene());
    int levels = 0;
    if (options.Levels > 0) {
        levels = PlayLevels(runner, options, out);
    } else {
        runner.Step(options.Frames);
    }
    const int frames = runner.Frames();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double gameSeconds = engine::Time::GameTime();
    runner.Shutdown();

    if (options.Json) {
        nlohmann::ordered_json summary = {
            {"summary", true},
            {"levels", levels},
            {"frames", frames},
            {"seed", options.Seed},
            {"game_seconds", gameSeconds},
            {"wall_seconds", wallSeconds},
            {"speedup", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0},
        };
        out << summary.dump() << '\n';
    } else {
        out << "simulated " << levels << " levels, " << frames << " frames (" << gameSeconds << " s of game time) in " << wallSeconds
            << " s\n";
    }
    return 0;
}

}  // namespace brawl
