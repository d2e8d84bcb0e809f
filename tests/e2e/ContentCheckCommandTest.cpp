/*
 * Checks that faulty game content is refused before any level is played. Each case damages a
 * private copy of the shipped assets, passes a bad setting on the command line, or could do both;
 * the shared body then runs one level and expects status 2, empty standard output and an error
 * that joins the file's path to the problem. The cases depend on the field names and the layout of
 * the shipped files, so a change there may need a change here.
 */
#include "tests/e2e/BrawlProcess.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace e2e {
namespace {

using Json = nlohmann::ordered_json;

// Parsing throws on malformed JSON, which fails the test at once. The ordered JSON type keeps keys
// in file order, so reading, changing and writing a file leaves the order of its other fields
// alone.
Json ReadJson(const fs::path& path) { return Json::parse(Slurp(path)); }
void WriteJson(const fs::path& path, const Json& json) { std::ofstream(path) << json.dump(2); }

// Each case breaks one thing in a copy of the shipped assets, or gives one bad --set.
struct BrokenCase {
    const char* Name;
    // Empty for the cases that work through Settings alone, so it has to be tested before it is
    // called.
    std::function<void(const fs::path& assets)> Break;
    std::vector<std::string> Settings;
    const char* File;      // the file the error names, under the assets folder ("" for none)
    const char* Error;     // what follows in the error line
    // A further fragment that may stand anywhere in the error output, unlike File and Error, which
    // must be adjacent.
    const char* AlsoSays = "";
};

class ContentCheckCommandTest : public BrawlCommandTest, public testing::WithParamInterface<BrokenCase> {};

// The run stops before its first frame with status 2, naming the file and the field, instead of
// playing levels nobody can win.
TEST_P(ContentCheckCommandTest, StopsBeforeTheFirstFrameNamingTheFileAndField) {
    const BrokenCase& c = GetParam();
    const fs::path assets = m_Dir / "assets";
    // The whole tree is copied so that the only fault is the one the case adds, and the shipped
    // files are never touched.
    fs::copy(fs::path(BRAWL_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    if (c.Break) c.Break(assets);

    std::vector<std::string> args = {"--assets", assets.string()};
    // Each setting gets its own --set in front of the command, in the order listed.
    for (const std::string& setting : c.Settings) args.insert(args.end(), {"--set", setting});
    args.insert(args.end(), {"sim", "--levels", "1", "--json"});
    const Result result = Run(WithData(args));

    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "") << "no level was played";
    // The path is written with forward slashes and joined directly to the problem, so a message
    // that names the right file but the wrong field does not pass.
    const std::string named = (std::string(c.File).empty() ? "" : (assets / c.File).generic_string()) + c.Error;
    EXPECT_NE(result.Err.find(named), std::string::npos) << "expected: " << named << "\n" << result.Err;
    EXPECT_NE(result.Err.find(c.AlsoSays), std::string::npos) << result.Err;
}

const fs::path k_Config = "config/GameConfig.json";

// Indexes in the messages count from 0, so Levels.Levels[1] is the second name, "9_Nowhere". Of
// the bad numbers given by --set, 1e39 fits a double but is beyond the largest float, about
// 3.4e38, while nan is not a JSON number and is reported as text. The last case opens 50000
// brackets without closing any, and must be stopped by the depth limit of 256.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentCheckCommandTest,
    testing::Values(
        BrokenCase{"SceneSyntax", [](const fs::path& a) { std::ofstream(a / "scene/Main.json") << "{\n  \"PoolManager\": ["; },
                   {}, "scene/Main.json", ":2:"},
        BrokenCase{"Controller", [](const fs::path& a) { std::ofstream(a / "animation/Fighter.controller.json") << "{"; },
                   {}, "animation/Fighter.controller.json", ":1:2:"},
        BrokenCase{"EmptyLevelList",
                   [](const fs::path& a) {
                       Json config = ReadJson(a / k_Config);
                       config["Levels"]["Levels"] = Json::array();
                       WriteJson(a / k_Config, config);
                   },
                   {}, "config/GameConfig.json", ": Levels.Levels: the list of levels is empty"},
        BrokenCase{"MissingTemplate", nullptr, {"Levels.Levels=[\"1_Square\", \"9_Nowhere\"]"}, "config/GameConfig.json",
                   ": Levels.Levels[1]: there is no playable level template \"9_Nowhere\""},
        BrokenCase{"OneSpot",
                   [](const fs::path& a) {
                       Json level = ReadJson(a / "levels/1_Square.json");
                       // One position made of three numbers: the count is 1, just below the
                       // minimum of 2.
                       level["Spots"] = Json::array({Json::array({0, 0, 0})});
                       WriteJson(a / "levels/1_Square.json", level);
                   },
                   {}, "levels/1_Square.json", ": Spots: 1 spots, a level needs at least 2"},
        BrokenCase{"TooManyDumbbells",
                   [](const fs::path& a) {
                       Json level = ReadJson(a / "levels/2_Octagon.json");
                       // Starting from an empty array makes the count exactly 100000, whatever the
                       // shipped level holds.
                       level["Dumbells"] = Json::array();
                       for (int i = 0; i < 100'000; ++i) level["Dumbells"].push_back(Json::array({0, 0, 0}));
                       WriteJson(a / "levels/2_Octagon.json", level);
                   },
                   {}, "levels/2_Octagon.json", ": Dumbells: 100000 dumbbells, more than the limit of 500"},
        BrokenCase{"TooManyFloorBoxes",
                   [](const fs::path& a) {
                       Json level = ReadJson(a / "levels/3_Cross.json");
                       // Repeats the first shipped box, so each added entry has a valid form and
                       // their number is what is wrong. The total depends on the shipped level,
                       // which is why the expected text stops after the field name. The level must
                       // have at least one box.
                       for (int i = 0; i < 10'000; ++i) level["Ground"].push_back(level["Ground"][0]);
                       WriteJson(a / "levels/3_Cross.json", level);
                   },
                   {}, "levels/3_Cross.json", ": Ground: "},
        BrokenCase{"HugePool",
                   [](const fs::path& a) {
                       Json scene = ReadJson(a / "scene/Main.json");
                       // 2000000000 still fits a 32-bit int, whose largest value is 2147483647, so
                       // it is the range of 0 to 64 that has to reject it.
                       scene["PoolManager"]["PoolItemsDefinition"]["valueData"][1]["InitialQuantity"] = 2'000'000'000;
                       WriteJson(a / "scene/Main.json", scene);
                   },
                   {}, "scene/Main.json",
                   ": PoolManager.PoolItemsDefinition.valueData[1].InitialQuantity: 2000000000 copies, expected 0 to 64"},
        BrokenCase{"InfiniteInTheFile",
                   [](const fs::path& a) {
                       // The file is edited as text because the JSON library could not write this
                       // value: 1e999 overflows a double, and an infinite number is dumped as
                       // null.
                       std::string text = Slurp(a / k_Config);
                       const std::string field = "\"MouvementSpeed\": ";
                       // Points just past the key and its space, and the replaced part ends at the
                       // next comma, newline or brace: "MouvementSpeed": 6, would become
                       // "MouvementSpeed": 1e999, with the comma kept. The first match is changed,
                       // and the shipped file must use this exact spacing.
                       const auto at = text.find(field) + field.size();
                       text.replace(at, text.find_first_of(",\n}", at) - at, "1e999");
                       std::ofstream(a / k_Config) << text;
                   },
                   {}, "config/GameConfig.json", ":", "number overflow parsing '1e999'"},
        BrokenCase{"BeyondAFloatBySet", nullptr, {"GamePlay.PlayerMouvement.MouvementSpeed=1e39"},
                   "config/GameConfig.json",
                   ": GamePlay.PlayerMouvement.MouvementSpeed: expected a finite number, found the number 1e+39 (set by --set)"},
        BrokenCase{"NotANumberBySet", nullptr, {"GamePlay.PlayerMouvement.MouvementSpeed=nan"}, "config/GameConfig.json",
                   ": GamePlay.PlayerMouvement.MouvementSpeed: expected a number, found the text \"nan\" (set by --set)"},
        BrokenCase{"StepOutOfRangeBySet", nullptr, {"GamePlay.PlayerAttacks.LockRaycastStep=2000000000"},
                   "config/GameConfig.json",
                   ": GamePlay.PlayerAttacks.LockRaycastStep: expected 1 to 64, found 2000000000"},
        BrokenCase{"DeepValueBySet", nullptr, {"GamePlay.ChargePunch=" + std::string(50'000, '[')}, "",
                   "--set GamePlay.ChargePunch: the value is nested deeper than 256 levels"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace e2e
