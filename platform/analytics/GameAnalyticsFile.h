#pragma once

#include "platform/analytics/GameAnalyticsBackEnd.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The game-analytics stand-in: every event is a line of analytics/game-analytics.jsonl with its
// "kind" ("progression", "design" or "ad") and its fields.
class GameAnalyticsFile : public GameAnalyticsBackEnd {
public:
    static constexpr const char* k_FileName = "game-analytics.jsonl";

    GameAnalyticsFile();

    // Nothing to set up: events are written whether or not this was called.
    void Initialize() override {}
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                    const std::string& adPlacement) override;

private:
    void WriteProgression(ProgressionStatus status, const engine::Json& progression);

    JsonLinesFile m_File;
};

}  // namespace platform
