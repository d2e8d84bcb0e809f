/*
 * Feeds JSON with out-of-range numbers through the reader and compares the logged errors, word for
 * word and in order, with the expected ones. The parameterized test reads a whole GameConfig per
 * case, while the last test reads a small record holding one slow-motion curve. Both start a log
 * capture before reading, so what the reader reports lands in it. The results depend on the paths
 * and limits that the visited fields declare, so changing a limit or the order of fields means
 * changing the texts here.
 */
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "framework/core/GameConfig.h"
#include "framework/services/SlowMoData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CopperleafSDK {
namespace {

struct RangeCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* Name;
    const char* Json;
    // Listed in the order the reader reports them; an empty list means that the read must log no
    // error.
    std::vector<std::string> Errors;  // after "GameConfig.json: "
};

class AuthoredRangesTest : public testing::TestWithParam<RangeCase> {};

// Numbers the game cannot work with (a negative speed, a punch fan of no rays or of two billion)
// are errors naming the field; numbers inside the ranges bind without a word.
TEST_P(AuthoredRangesTest, AnAuthoredNumberOutsideItsRangeIsAnErrorNamingTheField) {
    const RangeCase& c = GetParam();
    engine::LogCapture log;
    GameConfig config;
    engine::JsonReader reader("GameConfig.json");
    reader.Read(engine::Json::parse(c.Json), config);

    std::vector<std::string> expected;
    for (const std::string& error : c.Errors) expected.push_back("GameConfig.json: " + error);
    // Compares whole vectors, so a missing, extra or reordered message fails, not just a wrong
    // text.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), expected);
    // The count is asked of a static function, not of this reader, so it matches only if no errors
    // were counted before this read.
    EXPECT_EQ(engine::AssetReport::ErrorCount(), static_cast<int>(c.Errors.size()));
}

// InRange sits on limits to show that they are inclusive: speed 0, ray step 64 and charge level 1
// pass, while ray step 0 and charge level 1000 fail in RaySteps. Errors come in the order the
// fields are visited, not in JSON order: ScreenDelays writes HideLevelCompleteDelay first, yet the
// MainButtonJuice errors precede it. CoinFly likewise reports the nested AnimData before
// AmountCoins. In Catalogue, item 0 omits the prices and item 3 uses the highest accepted values,
// so neither appears in the list; the bracketed indexes in the paths count from zero.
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
                   "GamePlay.ScaleSettings.TimeToScale: expected 0 to 60, found -0.5"}},
        // Delays and timings that would leave the game on one screen for good.
        RangeCase{"ScreenDelays",
                  R"({"HUD": {"HideLevelCompleteDelay": 1e9, "ShowLevelFailedDelay": -1,
                              "MainButtonJuice": {"DownDurration": 1e9, "Elasticity": 5}},
                      "Menus": {"TimeToShowNoThanks": 86400}})",
                  {"HUD.MainButtonJuice.DownDurration: expected 0 to 10, found 1000000000",
                   "HUD.MainButtonJuice.Elasticity: expected 0 to 1, found 5",
                   "HUD.HideLevelCompleteDelay: expected 0 to 60, found 1000000000",
                   "HUD.ShowLevelFailedDelay: expected 0 to 60, found -1",
                   "Menus.TimeToShowNoThanks: expected 0 to 60, found 86400"}},
        RangeCase{"CoinFly",
                  R"({"HUD": {"CoinUIAnimData": {"AmountCoins": 2000000000, "DelayBetweenCoins": 30,
                              "AnimData": {"MoveDuration": 1e9, "FinalAnimData": {"Duration": 1e9}}}}})",
                  {"HUD.CoinUIAnimData.AnimData.FinalAnimData.Duration: expected 0 to 60, found 1000000000",
                   "HUD.CoinUIAnimData.AnimData.MoveDuration: expected 0 to 10, found 1000000000",
                   "HUD.CoinUIAnimData.AmountCoins: expected 0 to 1000, found 2000000000",
                   "HUD.CoinUIAnimData.DelayBetweenCoins: expected 0 to 1, found 30"}},
        // A negative price pays the buyer; the lowest int wraps on the way to the money.
        RangeCase{"Catalogue",
                  R"({"Shop": {"ShopItemsLists": {"ItemLists": {"keyData": ["Outfit"], "valueData": [{"ItemDataList": [
                        {"Index": 0},
                        {"Index": 1, "RequiredMoney": -100000, "RequiredAds": -1},
                        {"Index": 2, "RequiredMoney": -2147483648, "RequiredAds": 2147483647, "RequiredLevel": -3},
                        {"Index": 3, "RequiredMoney": 1000000000, "RequiredAds": 1000000, "RequiredLevel": 1000000000}]}]}}}})",
                  {"Shop.ShopItemsLists.ItemLists.valueData[0].ItemDataList[1].RequiredMoney: expected 0 to 1000000000, found -100000",
                   "Shop.ShopItemsLists.ItemLists.valueData[0].ItemDataList[1].RequiredAds: expected 0 to 1000000, found -1",
                   "Shop.ShopItemsLists.ItemLists.valueData[0].ItemDataList[2].RequiredMoney: expected 0 to 1000000000, found -2147483648",
                   "Shop.ShopItemsLists.ItemLists.valueData[0].ItemDataList[2].RequiredAds: expected 0 to 1000000, found 2147483647",
                   "Shop.ShopItemsLists.ItemLists.valueData[0].ItemDataList[2].RequiredLevel: expected 0 to 1000000000, found -3"}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.Name; });

// A juice moment's slow motion, as the scene file holds one.
struct SlowMoment {
    SlowMoData SlowMo;
    template <class V>
    void Visit(V& v) {
        // This key is both the name looked up in the JSON and the first part of the path in each
        // error below.
        v("SlowMoData", SlowMo);
    }
};

// A slow motion's curve is the time scale: a value of a billion owes the physics a billion steps a
// frame, and steep tangents reach such values between keys.
TEST(SlowMotionRangesTest, CurveValuesAndTangentsOutsideTheirRangesAreErrors) {
    engine::LogCapture log;
    SlowMoment moment;
    engine::JsonReader reader("Main.json");
    // The first key is wholly within the limits and must stay silent. The second breaks two of
    // them: value 1e9 is above 10 and incoming tangent -1e6 is below -1000, while its time and
    // outgoing tangent pass. With the duration of 1e9 that makes three errors, and the exponents
    // come out as plain digits in the messages.
    reader.Read(engine::Json::parse(R"({"SlowMoData": {"SlowMoDurration": 1e9, "SlowMoCurve": [
        {"Time": 0, "Value": 0.2, "InTangent": 0, "OutTangent": 1},
        {"Time": 1, "Value": 1e9, "InTangent": -1e6, "OutTangent": 0}]}})"),
                moment);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Main.json: SlowMoData.SlowMoDurration: expected 0 to 60, found 1000000000",
                                        "Main.json: SlowMoData.SlowMoCurve[1].Value: expected 0 to 10, found 1000000000",
                                        "Main.json: SlowMoData.SlowMoCurve[1].InTangent: expected -1000 to 1000, found -1000000"}));
}

}  // namespace
}  // namespace CopperleafSDK
