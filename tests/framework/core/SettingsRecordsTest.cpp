/*
 * Writes freshly constructed settings records and a whole game config to JSON and compares them
 * with literals of the expected defaults. Defaults produces the JSON of one record, a DefaultsCase
 * pairs it with its name and expected text, and ExpectDefaults compares the pairs. The config test
 * first cuts nested records out of the written JSON, so that each comparison holds little more
 * than the group's own fields. Adding, renaming or moving a written field means changing the
 * matching literal.
 */
#include "engine/assets/JsonWriter.h"
#include "framework/core/GameConfig.h"
#include "framework/core/CameraShakeData.h"

#include <gtest/gtest.h>

// The defaults a new record or group gets, field by field in order, as the game's tuning defines them.
namespace {

using engine::Json;
using engine::JsonWriter;

// T has to be default constructible and of a kind JsonWriter can write. No asset is read, so the
// values are those the type itself sets.
template <class T>
Json Defaults() {
    T record;
    return JsonWriter::Write(record);
}

// Expected stays text until the comparison parses it, so its spacing and line breaks do not
// matter, but key order and number form do. A float default of 0.6 has to be written as 0.6, not
// as the widened 0.6000000238418579.
struct DefaultsCase {
    const char* Name;
    Json Actual;
    const char* Expected;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports each record that differs,
// with its name in the message.
void ExpectDefaults(const std::vector<DefaultsCase>& cases) {
    for (const DefaultsCase& c : cases) {
        // dump() keeps the order, so a field out of place shows as well as a wrong value.
        EXPECT_EQ(c.Actual.dump(), Json::parse(c.Expected).dump()) << c.Name;
    }
}

TEST(SettingsRecordsTest, RecordsStartWithTheirDefaults) {
    using namespace CopperleafSDK;
    // Whole numbers and floats dump differently, 5 against 5.0, so changing a field such as
    // LockRaycastStep from int to float fails here even with the same value. Enums are expected by
    // name, vectors as three numbers and an empty curve as an empty list.
    ExpectDefaults({
        {"MouvementSettings", Defaults<MouvementSettings>(), R"({"MouvementSpeed": 5.0, "RotationSpeed": 10.0})"},
        {"AttackSettings", Defaults<AttackSettings>(),
         R"({"PunchBaseDamage": 50.0, "BaseKnockdownTime": 1.0, "PushBackStrength": 15.0, "StartHealth": 0,
             "PunchAngle": 30.0, "LockRaycastStep": 5, "PunchChargeLevels": 4, "PunchRange": 3.0,
             "PunchChargeSpeed": 0.6, "HandScaleUpStep": 0.1, "BonusSizeMultiplierValue": 0.25,
             "ReduceMuscleOnPunch": true, "ReduceAmount": 0.25, "ReduceMuscleOnPunched": true})"},
        {"BotSettings", Defaults<BotSettings>(),
         R"({"WonderTime": 5.0, "HuntTime": 5.0, "ShootCooldown": 2.0, "ShootDistance": 5.0})"},
        {"BlinkSettings", Defaults<BlinkSettings>(),
         R"({"TimeToBlink": 0.1, "TimeToNormal": 0.2, "BlinkMax": 1.0, "BlinkMin": 0.0})"},
        {"ScaleSettings", Defaults<ScaleSettings>(),
         R"({"ScaleUpAgravation": 1.25, "TimeToScale": 0.2, "TimeToNormal": 0.2, "ScaleUpEase": "InBack",
             "ScaleDownEase": "OutBack"})"},
        {"CameraMouvementsData", Defaults<CameraMouvementsData>(),
         R"({"MouvementSpeed": 5.0, "MouvementSpeedVectorMultiply": [1.0, 1.0, 1.0], "DoLookAt": false,
             "LookAtOffset": [0.0, 0.0, 0.0], "LookAtSpeed": 10.0, "DoRotateWithTarget": false,
             "RotateWithTargetSpeed": 10.0})"},
        {"CameraZoomData", Defaults<CameraZoomData>(),
         R"({"ZoomSpeedIn": 2.0, "ZoomSpeedOut": 5.0, "MinZoom": -6.6, "MaxZoom": -10.0})"},
        {"CameraPositions", Defaults<CameraPositions>(),
         R"({"GameState": "Idle", "RotatorRotation": [0.0, 0.0, 0.0], "HandPosition": [0.0, 0.0, 0.0],
             "Delay": 0.3, "Durration": 0.5, "EaseType": "OutSine"})"},
        {"CameraShakeData", Defaults<CameraShakeData>(),
         R"({"Delay": 0.0, "PositionMagnitude": 0.1, "RotationMagnitude": 5.0, "Durration": 0.2,
             "ShakeRotation": false, "ShakePosition": true, "PositionAxis": [1.0, 1.0, 0.0],
             "RotationAxis": [1.0, 1.0, 1.0], "EaseCurve": []})"},
        {"ButtonJuice", Defaults<ButtonJuice>(),
         R"({"DownDurration": 0.25, "ScaleDown": 0.85, "DownEase": "InElastic", "DoVibrateDown": true,
             "UpShakeDurration": 0.25, "UpResetDurration": 0.1, "Strength": 0.5, "Vibro": 2, "Elasticity": 0.1,
             "DoVibrateUp": false, "UpEase": "InOutElastic"})"},
    });
}

TEST(SettingsRecordsTest, GameConfigGroupsStartWithTheirDefaults) {
    CopperleafSDK::GameConfig config;
    // The erasures below work on this JSON, not on the config itself.
    Json written = JsonWriter::Write(config);
    // The records inside GamePlay, HUD and Camera are checked on their own above.
    for (const char* record : {"PlayerMouvement", "EnemyMouvement", "PlayerAttacks", "EnemyAttacks", "BotSettings",
                               "BlinkSettings", "ScaleSettings"}) {
        // What stays is GamePlay's own plain fields. A record newly added to GamePlay and not
        // listed in the loop would remain and fail the comparison.
        written["GamePlay"].erase(record);
    }
    // CoinUIAnimData is left in place because the test above has no case for it, so its nested
    // defaults are spelled out here.
    written["HUD"].erase("MainButtonJuice");
    // Camera is read one level deeper: the group CameraPositions holds a list of the same name. An
    // unset PlayerColor is still written, as null, whereas a group with no written fields, such as
    // Player or Tweens, gives an empty object.
    ExpectDefaults({
        {"Debug", written["Debug"], R"({"m_EnableDebug": true})"},
        {"Input", written["Input"],
         R"({"DragSensitivity": [1.0, 1.0], "InputThreshold": 0.1, "InputType": "ActionButton", "FixedJoystick": true})"},
        {"GamePlay", written["GamePlay"],
         R"({"LevelCompleteMoneyReward": 90, "BonusPerKillMoney": 10, "ChargePunch": true, "DoBlinkFX": false})"},
        {"Levels", written["Levels"],
         R"({"Levels": [], "RevenuePerLevel": 10, "RevenueCap": 2600, "LockSkins": true, "OutfitIndex": 0,
             "FistIndex": 0, "UsingColors": false, "PlayerColor": null, "EnemyColors": []})"},
        {"HUD", written["HUD"],
         R"({"CoinUIAnimData": {"AmountCoins": 0, "DelayBetweenCoins": 0.0, "AnimData": {
                 "InitialSizeDeltaAmount": 0.0, "InitialSizeDeltaDuration": 0.0, "InitialSizeDeltaEase": "Linear",
                 "MoveOffset": [0.0, 0.0, 0.0], "MoveDuration": 0.0, "MoveEase": "Linear",
                 "FinalSizeDeltaAmount": 0.0, "FinalSizeDeltaDuration": 0.0, "FinalSizeDeltaEase": "Linear",
                 "FinalAnimData": {"Duration": 0.0, "Ease": "Linear", "LoopCount": 0}}},
             "HideLevelCompleteDelay": 0.5, "ShowLevelCompleteDelay": 1.0,
             "ShowLevelFailedDelay": 1.0})"},
        {"Player", written["Player"], "{}"},
        {"Camera", written["Camera"]["CameraPositions"], R"({"CameraPositions": []})"},
        {"Tweens", written["Tweens"], "{}"},
        {"Menus", written["Menus"], R"({"TimeToShowNoThanks": 1.0})"},
    });
}

}  // namespace
