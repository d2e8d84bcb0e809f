/*
 * Gives the generic analytics events their numbers and their text. EnumNames ignores the value it
 * is given and returns the whole table: the argument only selects the overload by its type. A new
 * event needs both an enumerator and a row.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace CopperleafSDK {

// Generic events; each name is sent as the event's name.
enum class eAnalyticsEvents {
    Level_Started = 0,
    Level_Complete = 1,
    Level_Failed = 2,
    Item_Purchased = 3,
    Failed_Continue = 4,
};

inline std::span<const engine::EnumName<eAnalyticsEvents>> EnumNames(eAnalyticsEvents) {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<engine::EnumName<eAnalyticsEvents>, 5> k_Names{{
        {eAnalyticsEvents::Level_Started, "Level_Started"},
        {eAnalyticsEvents::Level_Complete, "Level_Complete"},
        {eAnalyticsEvents::Level_Failed, "Level_Failed"},
        {eAnalyticsEvents::Item_Purchased, "Item_Purchased"},
        {eAnalyticsEvents::Failed_Continue, "Failed_Continue"},
    }};
    return k_Names;
}

inline const char* ToString(eAnalyticsEvents i_Event) { return engine::EnumToString(i_Event); }

}  // namespace CopperleafSDK
