/*
 * Turns each app event into one JSON object and appends it to a file, with readiness judged by
 * comparing frame counts.
 */
#include "platform/analytics/AppEventsFile.h"

#include "engine/assets/JsonWriter.h"
#include "engine/core/Time.h"

#include <type_traits>

namespace platform {
namespace {

engine::Json ToJson(const AppEventValue& value) {
    return std::visit(
        [](const auto& v) -> engine::Json {
            // Floats take a separate path through ShortestDouble; whole numbers and text convert
            // to JSON directly.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return engine::JsonWriter::ShortestDouble(v);
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

AppEventsFile::AppEventsFile() : m_File(k_FileName) {}

void AppEventsFile::Initialize() {
    // Only the first call sets the frame, so starting again does not delay readiness.
    if (!m_StartFrame) m_StartFrame = engine::Time::FrameCount();
}

// Started in frame 10, it is ready from frame 11; before a start it is false.
bool AppEventsFile::IsInitialized() const { return m_StartFrame && engine::Time::FrameCount() > *m_StartFrame; }

void AppEventsFile::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const std::optional<AppEventParameters>& parameters) {
    engine::Json fields = engine::Json::object();
    fields["name"] = name;
    fields["value"] = valueToSum ? engine::Json(engine::JsonWriter::ShortestDouble(*valueToSum)) : engine::Json();
    engine::Json params;
    if (parameters) {
        params = engine::Json::object();
        // Assigning by key makes a repeated key keep its last value.
        for (const auto& [key, value] : *parameters) params[key] = ToJson(value);
    }
    fields["params"] = params;
    m_File.Append(fields);
}

}  // namespace platform
