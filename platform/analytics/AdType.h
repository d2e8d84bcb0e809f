/*
 * Defines the ad formats that analytics can record and pairs each with its text name.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// The advertisement format, as the game-analytics back end records it.
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

// Only the argument's type matters, to pick this overload. The returned span views a static table,
// so callers may keep it.
inline std::span<const engine::EnumName<AdType>> EnumNames(AdType) {
    // The size is written out, so it must grow with each added row.
    static constexpr std::array<engine::EnumName<AdType>, 7> k_Names{{
        {AdType::Undefined, "Undefined"},
        {AdType::Video, "Video"},
        {AdType::RewardedVideo, "RewardedVideo"},
        {AdType::Playable, "Playable"},
        {AdType::Interstitial, "Interstitial"},
        {AdType::OfferWall, "OfferWall"},
        {AdType::Banner, "Banner"},
    }};
    return k_Names;
}

inline const char* ToString(AdType type) { return engine::EnumToString(type); }

}  // namespace platform
