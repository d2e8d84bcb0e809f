/*
 * Defines the attribution log levels, numbered from Verbose at 0 up to Suppress at 6, with a table
 * of their names.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>

namespace platform {

// How much the attribution service writes to the device log.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

inline std::span<const engine::EnumName<AttributionLogLevel>> EnumNames(AttributionLogLevel) {
    // The element count is written by hand: a new level needs both a row here and a count of 8.
    static constexpr std::array<engine::EnumName<AttributionLogLevel>, 7> k_Names{{
        {AttributionLogLevel::Verbose, "Verbose"},
        {AttributionLogLevel::Debug, "Debug"},
        {AttributionLogLevel::Info, "Info"},
        {AttributionLogLevel::Warn, "Warn"},
        {AttributionLogLevel::Error, "Error"},
        {AttributionLogLevel::Assert, "Assert"},
        {AttributionLogLevel::Suppress, "Suppress"},
    }};
    return k_Names;
}

inline const char* ToString(AttributionLogLevel level) { return engine::EnumToString(level); }

}  // namespace platform
