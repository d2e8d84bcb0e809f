/*
 * Runs the game without a window and reports what happened. ParseSimOptions fills the options,
 * PrepareSimScript loads the input script and merges its settings and seed, and RunSim builds the
 * scene, installs the input sources and steps the frames. A run follows one of three courses: a
 * recording for its recorded length, a number of levels, or a number of frames. The totals are
 * collected while the scene is still up and printed after the shutdown.
 */
#include "app/SimCommand.h"

#include "app/LevelSim.h"
#include "app/NumberArgument.h"
#include "app/SessionReport.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "framework/input/ScriptedScreenControls.h"
#include "game/input/Autopilot.h"
#include "game/input/PlayerPilot.h"
#include "game/input/AutopilotSettings.h"
#include "game/input/GameScriptWords.h"
#include "game/input/ScreenAutopilot.h"
#include "framework/storage/StorageManager.h"
#include "game/scene/MainScene.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

namespace brawl {

// Stops at the first bad word, with the options before it already written to out, so out is only
// fit for use when the returned text is empty. An option given twice keeps its last value.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--json") {
            out.Json = true;
        } else if (word == "--autopilot") {
            out.Autopilot = true;
        } else if (word == "--input") {
            if (!hasValue || args[i + 1].empty()) return "--input takes the file of a script of timed input";
            out.InputFile = args[++i];
        } else if (word == "--frames") {
            // The test of hasValue comes first, so ++i is not evaluated on the last word and the
            // read stays inside args.
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 100'000'000, out.Frames)) {
                return "--frames takes a whole number from 1 to 100000000";
            }
        } else if (word == "--levels") {
            if (!hasValue || !ParseWholeNumber(args[++i], 1, 1'000'000, out.Levels)) {
                return "--levels takes a whole number from 1 to 1000000";
            }
        } else if (word == "--seed") {
            long long seed = 0;
            // The upper limit is the largest signed 64-bit number, so the cast to unsigned below
            // changes no value.
            if (!hasValue || !ParseWholeNumber(args[++i], 0LL, 0x7FFFFFFFFFFFFFFFLL, seed)) {
                return "--seed takes a whole number of 0 or more";
            }
            out.Seed = static_cast<unsigned long long>(seed);
            out.SeedGiven = true;
        } else {
            return "sim does not take '" + word + "'";
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (out.Autopilot && !out.InputFile.empty()) return "sim takes --autopilot or --input, not both";
    return {};
}

bool PrepareSimScript(SimOptions& options, std::vector<std::string>& settings, std::ostream& err) {
    if (options.InputFile.empty()) return true;
    // The script's own errors name the file and line.
    options.Script = engine::InputScript::Load(options.InputFile, GameScriptWords::Vocabulary());
    if (!options.Script) return false;
    const engine::InputScript& script = *options.Script;
    // An End marks the script as a recording, whose length is fixed. Levels is above 0 only when
    // it was asked for.
    if (script.End && options.Levels > 0) {
        err << "brawl: " << options.InputFile << " is a recording and plays to its end; --levels does not apply\n";
        return false;
    }
    settings.insert(settings.begin(), script.Settings.begin(), script.Settings.end());
    // The seed has a default of 1, so its value alone cannot tell whether the user chose it;
    // SeedGiven can.
    if (script.Seed && !options.SeedGiven) options.Seed = *script.Seed;
    return true;
}

namespace {

// Who plays the player: the autopilot, a script, or nobody (the player stands still).
// A recording replays its devices first, then its autopilot, as the window polled them. The
// screens' autopilot presses the screens' buttons, except in a recording of a person, whose own
// taps are in it; it is returned (none then) for what it bought.
const ScreenAutopilot* InstallPlayerInput(engine::Scene& scene, const SimOptions& options,
                                          std::optional<engine::InputScript> script) {
    engine::Input& input = engine::Input::Of(scene);
    // These flags are worked out before the script is moved into its input source below, after
    // which it must not be read.
    const bool scriptAutopilot = script && GameScriptWords::PlayedByAutopilot(*script);
    const bool autopilot = options.Autopilot || scriptAutopilot;
    const bool personRecorded = script && script->End && !scriptAutopilot;
    if (script) {
        input.AdoptSource(std::make_unique<engine::ScriptedInputSource>(
            std::move(*script), std::make_unique<CopperleafSDK::ScriptedScreenControls>()));
    }
    if (autopilot) {
        input.AdoptSource(PlayerPilot::Make(scene));
    }
    if (personRecorded) return nullptr;
    // The cast is sound because the source handed over here is a ScreenAutopilot. The result is a
    // borrowed pointer, not an owned one.
    return &static_cast<ScreenAutopilot&>(
        input.AdoptSource(std::make_unique<ScreenAutopilot>(scene, AutopilotSettings::Asset())));
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out) {
    // A copy, because the options are const and the script is later moved into the input source.
    std::optional<engine::InputScript> script = options.Script;
    // Loads the script for a caller that skipped PrepareSimScript. Its settings and seed are not
    // applied here; only PrepareSimScript does that.
    if (!options.InputFile.empty() && !script) {
        script = engine::InputScript::Load(options.InputFile, GameScriptWords::Vocabulary());
        if (!script) return 2;
    }
    const bool isRecording = script && script->End.has_value();
    // Rounded, not cut off: a quotient of 599.9999 must give 600 frames, or the replay would end
    // one frame early. It has to be computed before the script is moved away.
    const int recordedFrames =
        isRecording ? static_cast<int>(std::lround(*script->End / engine::Time::kFrameTime)) : 0;
    // The clock starts before the scene is built, so the wall time includes the building.
    const auto wallStart = std::chrono::steady_clock::now();
    engine::HeadlessRunner runner(options.Seed);
    MainScene::Build(runner.scene());
    const ScreenAutopilot* screens = InstallPlayerInput(runner.scene(), options, std::move(script));
    LevelTally tally;
    if (isRecording) {
        // A window session: the same flow carries it from level to level, up to where it stopped.
        auto* session = runner.scene().CreateGameObject("Session")->AddComponent<SessionReport>(out, options.Json);
        runner.Step(recordedFrames);
        tally.Played = session->LevelsPlayed();
        tally.Won = session->LevelsWon();
        // The report counts a level only once it is won or lost, so what was not won was lost.
        tally.Lost = tally.Played - tally.Won;
    } else if (options.Levels > 0) {
        tally = PlayLevels(runner, options, out);
    } else {
        runner.Step(options.Frames);
    }
    // Everything the summary needs is read before Shutdown, including the purchases, which are
    // reached through the borrowed pointer.
    const int frames = runner.Frames();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double gameSeconds = engine::Time::GameTime();
    const int money = CopperleafSDK::StorageManager::PlayerMoney();
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    int spent = 0;
    // Without a screens' autopilot, as in a recording of a person, the list is empty and spent
    // stays 0.
    for (const ShopAutopilot::Purchase& purchase : screens ? screens->Purchases() : std::vector<ShopAutopilot::Purchase>{}) {
        bought.push_back(purchase.Identifier);
        spent += purchase.Price;
    }
    runner.Shutdown();

    if (options.Json) {
        // The "summary" key sets this object apart from the level lines on the same stream, and
        // ordered_json keeps the keys in the order written. A speedup of 200 means 600 game
        // seconds took 3 real ones; an unmeasurable wall time gives 0 instead of a division by
        // zero.
        nlohmann::ordered_json summary = {
            {"summary", true},
            {"levels", tally.Played},
            {"won", tally.Won},
            {"lost", tally.Lost},
            {"timeouts", tally.Timeouts},
            {"money", money},
            {"bought", bought},
            {"spent", spent},
            {"frames", frames},
            {"seed", options.Seed},
            {"game_seconds", gameSeconds},
            {"wall_seconds", wallSeconds},
            {"speedup", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0},
        };
        out << summary.dump() << std::endl;
    } else {
        if (tally.Played > 0) {
            out << "won " << tally.Won << ", lost " << tally.Lost << ", timed out " << tally.Timeouts << ", money " << money
                << ", bought " << bought.size() << " for " << spent << "\n";
        }
        out << "simulated " << tally.Played << " levels, " << frames << " frames (" << gameSeconds << " s of game time) in " << wallSeconds
            << " s\n";
    }
    // Lost levels do not make the command fail; the status only says that the run took place.
    return 0;
}

}  // namespace brawl
