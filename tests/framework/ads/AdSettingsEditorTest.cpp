/*
 * Pins down the ad settings as they appear in JSON: the defaults and field order when written, the
 * shape of the key and unit ids, and how enum values are read by name. Writing and reading go
 * through the engine's generic JSON writer and reader, so the tests also fix the field names and
 * enum spellings that a settings file relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "framework/core/AdSettingsEditor.h"

namespace {

using CopperleafSDK::AdSettingsEditor;
using engine::Json;

TEST(AdSettingsEditorTest, HasEveryFieldInOrderWithItsDefault) {
    AdSettingsEditor settings;
    const Json written = engine::JsonWriter::Write(settings);
    const Json expected = Json::parse(R"({
        "MaxSdkKey": "rhTuvqCdmPG0tmKXPDZpAemm1za7v0fHhvjwdbT2HwDqzuM14qHOXHlpaBqCefuv2FSJghB6hRLeos47wGJkcU",
        "EnableAds": true, "EnableInterstitials": true, "InterstitialAdUnitId": "fd55911ea2cbd390",
        "InterestialsMaxRetry": 2, "ShowInterestialsOnLevelFailed": true, "ShowInterestialsOnLevelCompleted": true,
        "InterestialDelayType": "TimeBased", "TimeInterval": 300, "LevelInterval": 2,
        "EnableRewardedAd": true, "RewardedAdUnitId": "b656a4d2bad821df", "RewardedAdMaxRetry": 5,
        "EnableBannerAd": true, "BannerAdUnitId": "997d529975dcb6de", "BannerPosition": "BottomCenter",
        "BannerBackgroundColor": [0, 0, 0, 1], "BannerShowDelay": 5,
        "EnableMRecAd": false, "MRecAdUnitId": "ENTER_MREC_AD_UNIT_ID_HERE", "AdViewPosition": "TopLeft",
        "EnableRewardedInterstitialAd": false,
        "RewardedInterstitialAdUnitId": "ENTER_REWARD_INTER_AD_UNIT_ID_HERE"})");
    EXPECT_EQ(written, expected);  // ordered: the fields' order counts too
}

TEST(AdSettingsEditorTest, TheKeyAndTheUnitIdsHaveTheNetworksShapes) {
    const AdSettingsEditor settings;
    EXPECT_EQ(settings.MaxSdkKey.size(), 86u);
    // The lambda takes unsigned char because the character classification functions are undefined
    // for negative values, which a plain char can hold.
    EXPECT_TRUE(std::all_of(settings.MaxSdkKey.begin(), settings.MaxSdkKey.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }));
    for (const std::string& unit :
         {settings.InterstitialAdUnitId, settings.RewardedAdUnitId, settings.BannerAdUnitId}) {
        EXPECT_EQ(unit.size(), 16u);
        EXPECT_TRUE(std::all_of(unit.begin(), unit.end(), [](unsigned char c) { return std::isxdigit(c); })) << unit;
    }
}

TEST(AdSettingsEditorTest, ThePacingTypeReadsByNameAndAnUnknownOneKeepsTheDefault) {
    // The capture has to exist before the reads, since the last check looks for an error logged
    // during them.
    engine::LogCapture log;
    AdSettingsEditor settings;
    engine::JsonReader("AdSettings.json")
        .Read(Json::parse(R"({"InterestialDelayType": "LevelBased", "BannerPosition": "TopRight"})"), settings);
    EXPECT_EQ(settings.InterestialDelayType, AdSettingsEditor::eInterstitial::LevelBased);
    EXPECT_EQ(settings.BannerPosition, platform::AdScreenPosition::TopRight);
    EXPECT_STREQ(ToString(AdSettingsEditor::eInterstitial::TimeBased), "TimeBased");

    // A fresh object is needed: the first one already holds LevelBased, so it could not show that
    // an unknown name leaves the TimeBased default in place.
    AdSettingsEditor other;
    engine::JsonReader("AdSettings.json").Read(Json::parse(R"({"InterestialDelayType": "Sometimes"})"), other);
    EXPECT_EQ(other.InterestialDelayType, AdSettingsEditor::eInterstitial::TimeBased);
    // The message starts with the name given to the reader, then the field, so a bad value can be
    // traced to its place in the file.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AdSettings.json: InterestialDelayType: expected one of TimeBased, LevelBased, found the "
                             "text \"Sometimes\""));
}

}  // namespace
