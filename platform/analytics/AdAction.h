/*
 * Defines the ad events that analytics can record and pairs each with its text name.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// What happened to an advertisement, as the game-analytics back end records it.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };

// The argument only selects the overload; its value is ignored. The span stays valid because the
// table is static.
inline std::span<const engine::EnumName<AdAction>> EnumNames(AdAction) {
    // A new enumerator needs its own row here and a larger array size.
    static constexpr std::array<engine::EnumName<AdAction>, 7> k_Names{{
        {AdAction::Undefined, "Undefined"},
        {AdAction::Clicked, "Clicked"},
        {AdAction::Show, "Show"},
        {AdAction::FailedShow, "FailedShow"},
        {AdAction::RewardReceived, "RewardReceived"},
        {AdAction::Request, "Request"},
        {AdAction::Loaded, "Loaded"},
    }};
    return k_Names;
}

inline const char* ToString(AdAction action) { return engine::EnumToString(action); }

}  // namespace platform
