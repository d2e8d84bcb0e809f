/*
 * Flattens a configuration into one JSON object and appends it as a single line; the environment
 * and log level go out as names rather than numbers.
 */
#include "platform/analytics/AttributionFile.h"

namespace platform {

AttributionFile::AttributionFile() : m_File(k_FileName) {}

void AttributionFile::Start(const AttributionConfig& config) {
    engine::Json fields = engine::Json::object();
    fields["event"] = "start";
    fields["app_token"] = config.AppToken();
    fields["environment"] = ToString(config.Environment());
    fields["allow_suppress_log_level"] = config.AllowSuppressLogLevel();
    fields["log_level"] = ToString(config.LogLevel());
    fields["send_in_background"] = config.SendInBackground();
    m_File.Append(fields);
}

}  // namespace platform
