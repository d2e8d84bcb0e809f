// Feeds mutated assets, --set values, analytics lines and input scripts to the readers that take
// them from outside. Bounded by a number of iterations so that a run always ends; a crash, a
// sanitizer report or a hang is the failure.
//
//     fuzz_readers [--iterations N] [--seed S] [--assets DIR]

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "fuzz/Mutator.h"
#include "game/input/GameScriptWords.h"
#include "game/level/LevelTemplateData.h"
#include "game/scene/MainSceneData.h"
#include "platform/ads/SimulatedAdsSettings.h"
#include "platform/analytics/JsonLinesFile.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that can't
// be opened gives an empty string, which is then a seed like the others.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A root that can't be opened sets `error` and gives an iterator already at its end, so the run
// goes on with just the small documents below.
std::vector<std::string> AssetSeeds(const std::filesystem::path& root) {
    std::vector<std::string> seeds;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (entry.path().extension() == ".json") seeds.push_back(ReadFile(entry.path()));
    }
    // Small documents reach the corners of the grammar faster than whole assets do.
    seeds.insert(seeds.end(), {"{}", "[]", "{\"GamePlay\":{\"PlayerMouvement\":{\"MouvementSpeed\":6}}}",
                               "[1, 2.5, -3e2, true, null, \"x\"]", "{\"a\":{\"b\":[{\"c\":1}]}}"});
    return seeds;
}

const std::vector<std::string> k_JsonTokens = {
    "[", "]", "{", "}", ",", ":", "\"", "\\", "\\u0000", "\\ud800", "1e999", "-1e999", "1e39", "-0",
    "18446744073709551616", "9223372036854775807", "2147483648", "NaN", "Infinity", "null", "true",
    "\"x\":", "\xff\xfe", "\n", "\t", "0.0000000000000000000000000000000000000000001",
};

// Each script covers another group of commands, so that mutations start from many places in the
// grammar and not only from its first words.
const std::vector<std::string> k_ScriptSeeds = {
    "# run up, charge a punch, release it\n0 joystick 0 1\n0.5 action down\n1.25 action up\n1.5 joystick release\n",
    "0 pointer down 10 20\n0.1 pointer move 30 40 1\n0.2 pointer up 1\n1 key down D\n2 key up D\n",
    "0 pad 1 connect\n0.5 pad 1 down 3\n0.75 pad 1 up 3\n1 pad 2 disconnect\n3 screen 1080 1920 440\n",
    "0 joystick press 100 100\n0.2 joystick drag 150 120\n0.4 joystick release\n",
    "seed 7\nset GamePlay.Speed=6\nautopilot\ncontrol autopilot\n0 control joystick 0 1\n0.5 control action down\n9 end\n",
};

const std::vector<std::string> k_ScriptTokens = {
    " ", "\t", "\r", "\n", "#", "-", "+", "1e39", "1e-45", "nan", "inf", "-0", "2147483648", "99999999999",
    "pointer", "key", "pad", "screen", "joystick", "action", "down", "up", "move", "release", "press",
    "drag", "connect", "disconnect", "control", "autopilot", "seed", "set", "end", "\0", "\xff",
};

// The last seed stops inside a key, like a line whose writing was cut short.
const std::vector<std::string> k_LineSeeds = {
    "{\"seq\":1,\"time\":0,\"kind\":\"progression\",\"status\":\"Undefined\",\"progression\":[\"LevelReset_23\"]}",
    "{\"seq\":3,\"time\":9.5,\"kind\":\"design\",\"id\":\"OpenStoreURL_com.example.game\"}",
    "{\"seq\":1,\"time\":3.1,\"name\":\"Level_Started\",\"value\":null,\"params\":{\"fb_level\":23}}",
    "{\"seq\":12,\"ti",
};

// The record is thrown away: what matters is that reading into it survives, whatever the values.
template <class T>
void Bind(const engine::Json& json) {
    T record;
    engine::JsonReader reader("fuzz");
    reader.Read(json, record);
}

// Every document is bound to every record type, whichever asset it grew from, so the readers also
// meet missing fields and wrong kinds. Text that doesn't parse skips the binding, but FromJson
// takes the raw text and runs either way.
void ReadAsset(const std::string& text) {
    if (const std::optional<engine::Json> json = engine::AssetDatabase::ParseJson(text, "fuzz")) {
        Bind<CopperleafSDK::GameConfig>(*json);
        Bind<CopperleafSDK::GameSettings>(*json);
        Bind<platform::SimulatedAdsSettings>(*json);
        Bind<MainSceneData>(*json);
        Bind<LevelTemplateData>(*json);
    }
    engine::AnimatorController::FromJson(text, "fuzz");
}

// The whole word must be a number that fits: "12" passes, while "12x", "-1", an empty word and an
// overflow fail. `out` may already be changed on failure, as "12x" stores 12, so use it only after
// true.
bool ParseCount(const char* text, unsigned long long& out) {
    const std::string_view word(text);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long iterations = 2000;
    unsigned long long seed = 1;
    std::filesystem::path assets = "assets";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        // A value that is missing or not a number fails this condition and falls through to the
        // usage message, exit code 2. Zero iterations are accepted and the loop then does nothing.
        if (word == "--iterations" && hasValue && ParseCount(argv[i + 1], iterations)) {
            ++i;
        } else if (word == "--seed" && hasValue && ParseCount(argv[i + 1], seed)) {
            ++i;
        } else if (word == "--assets" && hasValue) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: fuzz_readers [--iterations N] [--seed S] [--assets DIR]\n");
            return 2;
        }
    }
    engine::Log::SetConsoleEnabled(false);

    // Each mutator has its own generator with its own seed (1, 2, 3 and 4 by default) and is asked
    // once per iteration, so its input for a given iteration doesn't depend on how many random
    // numbers the others drew.
    brawl_fuzz::Mutator assetInputs(seed, AssetSeeds(assets), k_JsonTokens);
    brawl_fuzz::Mutator scriptInputs(seed + 1, k_ScriptSeeds, k_ScriptTokens);
    brawl_fuzz::Mutator lineInputs(seed + 2, k_LineSeeds, k_JsonTokens);
    // One seed for each of several JSON kinds: number, boolean, array, object and string.
    brawl_fuzz::Mutator valueInputs(seed + 3, {"6", "false", "[1,2]", "{\"x\":1}", "\"text\""}, k_JsonTokens);
    const engine::ScriptVocabulary vocabulary = GameScriptWords::Vocabulary();
    // The first exception ends the run with exit code 1, apart from the 2 for bad arguments.
    try {
        for (unsigned long long i = 0; i < iterations; ++i) {
            ReadAsset(assetInputs.Next());
            engine::InputScript::Parse(scriptInputs.Next(), "fuzz", vocabulary);
            platform::JsonLinesFile::SeqOf(lineInputs.Next());
            engine::AssetOverrides::ParseValue(valueInputs.Next());
            engine::AssetReport::Reset();
        }
    } catch (const std::exception& error) {
        // Readers report problems; none may throw.
        std::fprintf(stderr, "fuzz_readers: a reader threw: %s\n", error.what());
        return 1;
    }
    std::printf("fuzz_readers: %llu iterations from seed %llu, no crash\n", iterations, seed);
    return 0;
}
