/*
 * Holds the advertising options as plain public fields with built-in defaults and offers them by
 * name to a visitor. The code here only stores choices; it neither loads nor shows an ad. Visit
 * passes the fields by reference, so one list can serve a visitor that reads them and one that
 * fills them in. The interstitial pacing type also has a table of names for turning its values
 * into text.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "platform/ads/AdScreenPosition.h"

#include <array>
#include <span>
#include <string>

namespace CopperleafSDK {

// The advertising settings: which formats run, their units, the interstitial pacing and the
// load retries.
class AdSettingsEditor {
public:
    // The numbers are written out, so a value added later need not shift the existing ones.
    enum class eInterstitial {
        TimeBased = 0,
        LevelBased = 1,
    };

    std::string MaxSdkKey = "rhTuvqCdmPG0tmKXPDZpAemm1za7v0fHhvjwdbT2HwDqzuM14qHOXHlpaBqCefuv2FSJghB6hRLeos47wGJkcU";
    bool EnableAds = true;
    bool EnableInterstitials = true;
    std::string InterstitialAdUnitId = "fd55911ea2cbd390";
    int InterestialsMaxRetry = 2;
    bool ShowInterestialsOnLevelFailed = true;
    bool ShowInterestialsOnLevelCompleted = true;
    // Chooses the pacing. Both intervals below are kept and visited whatever the choice, so
    // changing the type does not lose the other one's value.
    eInterstitial InterestialDelayType = eInterstitial::TimeBased;
    float TimeInterval = 300.0f;  // game seconds between interstitials
    int LevelInterval = 2;        // 0 or below counts as every level
    bool EnableRewardedAd = true;
    std::string RewardedAdUnitId = "b656a4d2bad821df";
    int RewardedAdMaxRetry = 5;
    bool EnableBannerAd = true;
    std::string BannerAdUnitId = "997d529975dcb6de";
    platform::AdScreenPosition BannerPosition = platform::AdScreenPosition::BottomCenter;
    engine::Color BannerBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float BannerShowDelay = 5.0f;
    bool EnableMRecAd = false;
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    platform::AdScreenPosition AdViewPosition = platform::AdScreenPosition::TopLeft;
    bool EnableRewardedInterstitialAd = false;
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";

    template <class V>
    void Visit(V& v) {
        v("MaxSdkKey", MaxSdkKey);
        v("EnableAds", EnableAds);
        v("EnableInterstitials", EnableInterstitials);
        v("InterstitialAdUnitId", InterstitialAdUnitId);
        // The key is a separate string that repeats the member's spelling, "Interestials"
        // included. Renaming the member leaves the key alone; changing the key breaks the match
        // with data stored under the old one.
        v("InterestialsMaxRetry", InterestialsMaxRetry);
        v("ShowInterestialsOnLevelFailed", ShowInterestialsOnLevelFailed);
        v("ShowInterestialsOnLevelCompleted", ShowInterestialsOnLevelCompleted);
        v("InterestialDelayType", InterestialDelayType);
        v("TimeInterval", TimeInterval);
        v("LevelInterval", LevelInterval);
        v("EnableRewardedAd", EnableRewardedAd);
        v("RewardedAdUnitId", RewardedAdUnitId);
        v("RewardedAdMaxRetry", RewardedAdMaxRetry);
        v("EnableBannerAd", EnableBannerAd);
        v("BannerAdUnitId", BannerAdUnitId);
        v("BannerPosition", BannerPosition);
        v("BannerBackgroundColor", BannerBackgroundColor);
        v("BannerShowDelay", BannerShowDelay);
        v("EnableMRecAd", EnableMRecAd);
        v("MRecAdUnitId", MRecAdUnitId);
        v("AdViewPosition", AdViewPosition);
        v("EnableRewardedInterstitialAd", EnableRewardedInterstitialAd);
        v("RewardedInterstitialAdUnitId", RewardedInterstitialAdUnitId);
    }
};

// Declared beside the class rather than inside it, so argument-dependent lookup finds it for the
// nested enum. The argument's value is not used.
inline std::span<const engine::EnumName<AdSettingsEditor::eInterstitial>> EnumNames(AdSettingsEditor::eInterstitial) {
    static constexpr std::array<engine::EnumName<AdSettingsEditor::eInterstitial>, 2> k_Names{{
        {AdSettingsEditor::eInterstitial::TimeBased, "TimeBased"},
        {AdSettingsEditor::eInterstitial::LevelBased, "LevelBased"},
    }};
    return k_Names;
}

inline const char* ToString(AdSettingsEditor::eInterstitial i_Type) { return engine::EnumToString(i_Type); }

}  // namespace CopperleafSDK
