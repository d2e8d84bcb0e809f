/*
 * Bundles the settings an attribution start is given and pairs the values of its two enums with
 * printable names. The token, environment and suppress permission come in through the constructor
 * and have no setter, while log level and background sending begin at defaults that a caller may
 * change before handing the object over.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <span>
#include <string>
#include <utility>

namespace platform {

// How much the attribution service writes to the device log.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// The argument's value is ignored: its type alone picks this overload, so any level yields the
// whole table.
inline std::span<const engine::EnumName<AttributionLogLevel>> EnumNames(AttributionLogLevel) {
    // Static storage keeps the returned span valid after the call.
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

// Which of the attribution service's environments receives the installs.
enum class AttributionEnvironment { Sandbox, Production };

inline std::span<const engine::EnumName<AttributionEnvironment>> EnumNames(AttributionEnvironment) {
    static constexpr std::array<engine::EnumName<AttributionEnvironment>, 2> k_Names{{
        {AttributionEnvironment::Sandbox, "Sandbox"},
        {AttributionEnvironment::Production, "Production"},
    }};
    return k_Names;
}

inline const char* ToString(AttributionEnvironment environment) { return engine::EnumToString(environment); }

// What the attribution service is started with.
class AttributionConfig {
public:
    // The token is taken by value and moved into place, so passing a temporary string costs no
    // copy.
    AttributionConfig(std::string appToken, AttributionEnvironment environment, bool allowSuppressLogLevel)
        : m_AppToken(std::move(appToken)), m_Environment(environment), m_AllowSuppressLogLevel(allowSuppressLogLevel) {}

    // Stores the level as given, Suppress included, without consulting m_AllowSuppressLogLevel; a
    // reader of the config gets both values separately.
    void SetLogLevel(AttributionLogLevel level) { m_LogLevel = level; }
    void SetSendInBackground(bool send) { m_SendInBackground = send; }

    // The reference is good only while this config lives.
    const std::string& AppToken() const { return m_AppToken; }
    AttributionEnvironment Environment() const { return m_Environment; }
    bool AllowSuppressLogLevel() const { return m_AllowSuppressLogLevel; }
    AttributionLogLevel LogLevel() const { return m_LogLevel; }
    bool SendInBackground() const { return m_SendInBackground; }

private:
    std::string m_AppToken;
    AttributionEnvironment m_Environment;
    bool m_AllowSuppressLogLevel;
    AttributionLogLevel m_LogLevel = AttributionLogLevel::Info;
    bool m_SendInBackground = false;
};

}  // namespace platform
