/*
 * Turns each event into one JSON object, tagged by "kind", and appends it through the same
 * JsonLinesFile, so lines of different kinds follow one another in call order. Design and ad
 * events build their object directly. Both progression overloads pack their levels into an array
 * and meet in WriteProgression.
 */
#include "platform/analytics/GameAnalyticsFile.h"

#include "engine/assets/JsonWriter.h"

namespace platform {

GameAnalyticsFile::GameAnalyticsFile() : m_File(k_FileName) {}

void GameAnalyticsFile::NewDesignEvent(const std::string& eventId) {
    engine::Json fields = engine::Json::object();
    fields["kind"] = "design";
    fields["id"] = eventId;
    m_File.Append(fields);
}

void GameAnalyticsFile::NewDesignEvent(const std::string& eventId, float value) {
    engine::Json fields = engine::Json::object();
    fields["kind"] = "design";
    fields["id"] = eventId;
    // Widened as it is, 0.1f would become the double 0.10000000149011612, so the value passes
    // through ShortestDouble first. The overload without a value leaves the key out, which keeps
    // "no value" apart from 0.
    fields["value"] = engine::JsonWriter::ShortestDouble(value);
    m_File.Append(fields);
}

void GameAnalyticsFile::NewProgressionEvent(ProgressionStatus status, const std::string& progression01) {
    // A single level is still written as an array, so the field has one shape: ["a"] or ["a","b"].
    WriteProgression(status, engine::Json::array({progression01}));
}

void GameAnalyticsFile::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                            const std::string& progression02) {
    WriteProgression(status, engine::Json::array({progression01, progression02}));
}

void GameAnalyticsFile::NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                                   const std::string& adPlacement) {
    engine::Json fields = engine::Json::object();
    fields["kind"] = "ad";
    fields["action"] = ToString(action);
    fields["type"] = ToString(type);
    fields["provider"] = adSdkName;
    fields["placement"] = adPlacement;
    m_File.Append(fields);
}

void GameAnalyticsFile::WriteProgression(ProgressionStatus status, const engine::Json& progression) {
    engine::Json fields = engine::Json::object();
    fields["kind"] = "progression";
    fields["status"] = ToString(status);
    fields["progression"] = progression;
    m_File.Append(fields);
}

}  // namespace platform
