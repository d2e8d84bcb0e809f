/*
 * Defines the two attribution environments and the table that gives them their text.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// Which of the attribution service's environments receives the installs.
enum class AttributionEnvironment { Sandbox, Production };

inline std::span<const engine::EnumName<AttributionEnvironment>> EnumNames(AttributionEnvironment) {
    // The table outlives the call because it is static, so the span returned over it does not
    // dangle.
    static constexpr std::array<engine::EnumName<AttributionEnvironment>, 2> k_Names{{
        {AttributionEnvironment::Sandbox, "Sandbox"},
        {AttributionEnvironment::Production, "Production"},
    }};
    return k_Names;
}

inline const char* ToString(AttributionEnvironment environment) { return engine::EnumToString(environment); }

}  // namespace platform
