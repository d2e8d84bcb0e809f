#pragma once

#include <span>
#include <string_view>

namespace CopperleafSDK {

// A preference key the game reads with a fixed default (a whole number: counters, money and
// flags stored as 1 and 0).
struct KnownPreference {
    std::string_view Key;
    int Default = 0;
};

// The keys of the player's progress and settings, each with the default the game reads while it
// is not stored. The storage managers read these entries, so a tool that shows a key's default
// shows the one the game uses. (Shop keys are made from the catalogue's items and are not here.)
class KnownPreferences {
public:
    static constexpr KnownPreference CurrentLevel{"CurrentLevel", 0};
    static constexpr KnownPreference HighScoreLevel{"HighScoreLevel", 0};
    static constexpr KnownPreference PlayerMoney{"PlayerMoney", 0};
    static constexpr KnownPreference IsVibrationOn{"IsVibrationOn", 1};
    static constexpr KnownPreference IsSoundEffectsOn{"IsSoundEffectsOn", 1};
    static constexpr KnownPreference IsMusicOn{"IsMusicOn", 1};
    static constexpr KnownPreference HasRatedGame{"HasRatedGame", 0};
    static constexpr KnownPreference ExtendedVariablePersistent{"ExtendedVariablePersistent", 0};
    // The money of the last won level that has not landed on the counter yet.
    static constexpr KnownPreference PendingReward{"PendingReward", 0};
    static constexpr KnownPreference Fist{"Fist", 0};
    static constexpr KnownPreference Outfit{"Outfit", 0};
    static constexpr KnownPreference Weapon{"Weapon", 0};
    // The first level's how-to-play hint has been shown.
    static constexpr KnownPreference HasSeenPlayHint{"HasSeenPlayHint", 0};

    static std::span<const KnownPreference> All();
    // Null for a key not listed.
    static const KnownPreference* Find(std::string_view key);
};

}  // namespace CopperleafSDK
