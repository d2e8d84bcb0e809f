/*
 * Carries the start-up options of the attribution service: the constructor fixes three of them,
 * and the setters may change the other two before the object is passed to Start.
 */
#pragma once

#include "platform/analytics/AttributionEnvironment.h"
#include "platform/analytics/AttributionLogLevel.h"

#include <string>
#include <utility>

namespace platform {

// What the attribution service is started with.
class AttributionConfig {
public:
    // The token is taken by value and moved into place, so the object owns its text.
    AttributionConfig(std::string appToken, AttributionEnvironment environment, bool allowSuppressLogLevel)
        : m_AppToken(std::move(appToken)), m_Environment(environment), m_AllowSuppressLogLevel(allowSuppressLogLevel) {}

    void SetLogLevel(AttributionLogLevel level) { m_LogLevel = level; }
    void SetSendInBackground(bool send) { m_SendInBackground = send; }

    // The reference is valid only as long as this object lives.
    const std::string& AppToken() const { return m_AppToken; }
    AttributionEnvironment Environment() const { return m_Environment; }
    bool AllowSuppressLogLevel() const { return m_AllowSuppressLogLevel; }
    AttributionLogLevel LogLevel() const { return m_LogLevel; }
    bool SendInBackground() const { return m_SendInBackground; }

private:
    std::string m_AppToken;
    AttributionEnvironment m_Environment;
    bool m_AllowSuppressLogLevel;
    // These two defaults apply unless their setters are called.
    AttributionLogLevel m_LogLevel = AttributionLogLevel::Info;
    bool m_SendInBackground = false;
};

}  // namespace platform
