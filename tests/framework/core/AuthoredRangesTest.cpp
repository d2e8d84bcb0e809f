/*
 * Feeds small JSON documents to JsonReader, bound to a fresh GameConfig, and compares the logged
 * errors with the ones each case lists. Both the texts and the AssetReport count are checked, so
 * an error that is logged but not counted, or counted but not logged, fails the test.
 */
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "framework/core/GameConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CopperleafSDK {
namespace {

// One document and the complete list of errors it must produce, in the order they are logged. Name
// becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct RangeCase {
    const char* Name;
    const char* Json;
    std::vector<std::string> Errors;  // after "GameConfig.json: "
};

class AuthoredRangesTest : public testing::TestWithParam<RangeCase> {};

// Numbers the game cannot work with (a negative speed, a punch fan of no rays or of two billion)
// are errors naming the field; numbers inside the ranges bind without a word.
TEST_P(AuthoredRangesTest, AnAuthoredNumberOutsideItsRangeIsAnErrorNamingTheField) {
    const RangeCase& c = GetParam();
    // The count is shared static state, so it is cleared before reading; otherwise errors from an
    // earlier case would be added to this one's.
    engine::AssetReport::Reset();
    engine::LogCapture log;
    GameConfig config;
    engine::JsonReader reader("GameConfig.json");
    reader.Read(engine::Json::parse(c.Json), config);

    std::vector<std::string> expected;
    for (const std::string& error : c.Errors) expected.push_back("GameConfig.json: " + error);
    // Comparing whole lists also catches extra errors and a changed order. An empty expected list
    // means that no error may be logged.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), expected);
    EXPECT_EQ(engine::AssetReport::ErrorCount(), static_cast<int>(c.Errors.size()));
}

// InRange puts LockRaycastStep at 64 and PunchChargeLevels at 1, the very ends of the ranges 1 to
// 64 and 1 to 100 that RaySteps reports, so the ends count as valid. RaySteps and Durations each
// hold two mistakes, which shows that reading goes on after the first.
INSTANTIATE_TEST_SUITE_P(
    Fields, AuthoredRangesTest,
    testing::Values(
        RangeCase{"InRange",
                  R"({"GamePlay": {"PlayerMouvement": {"MouvementSpeed": 0, "RotationSpeed": 10000},
                      "PlayerAttacks": {"LockRaycastStep": 64, "PunchChargeLevels": 1}}})",
                  {}},
        RangeCase{"NegativeSpeed", R"({"GamePlay": {"EnemyMouvement": {"MouvementSpeed": -1}}})",
                  {"GamePlay.EnemyMouvement.MouvementSpeed: expected 0 to 1000, found -1"}},
        RangeCase{"RaySteps", R"({"GamePlay": {"PlayerAttacks": {"LockRaycastStep": 0, "PunchChargeLevels": 1000}}})",
                  {"GamePlay.PlayerAttacks.LockRaycastStep: expected 1 to 64, found 0",
                   "GamePlay.PlayerAttacks.PunchChargeLevels: expected 1 to 100, found 1000"}},
        RangeCase{"Durations",
                  R"({"GamePlay": {"BotSettings": {"HuntTime": 1e9}, "ScaleSettings": {"TimeToScale": -0.5}}})",
                  {"GamePlay.BotSettings.HuntTime: expected 0 to 3600, found 1000000000",
                   "GamePlay.ScaleSettings.TimeToScale: expected 0 to 60, found -0.5"}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace CopperleafSDK
