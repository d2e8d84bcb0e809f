/*
 * Gathers the declared keys into one static table, which a lookup scans from the front for an
 * exact, case-sensitive match.
 */
#include "framework/storage/KnownPreferences.h"

#include <array>

namespace CopperleafSDK {

std::span<const KnownPreference> KnownPreferences::All() {
    // Static because the returned span only points at it.
    static constexpr std::array<KnownPreference, 13> k_All{
        CurrentLevel, HighScoreLevel, PlayerMoney, IsVibrationOn, IsSoundEffectsOn, IsMusicOn,
        HasRatedGame, ExtendedVariablePersistent, PendingReward, Fist, Outfit, Weapon, HasSeenPlayHint,
    };
    return k_All;
}

const KnownPreference* KnownPreferences::Find(std::string_view key) {
    for (const KnownPreference& known : All()) {
        if (known.Key == key) return &known;
    }
    return nullptr;
}

}  // namespace CopperleafSDK
