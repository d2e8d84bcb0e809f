#pragma once

#include "platform/analytics/AdAction.h"
#include "platform/analytics/AdType.h"
#include "platform/analytics/ProgressionStatus.h"

#include <string>

namespace platform {

// The game-analytics service: progression, design and advertisement events. The framework
// talks only to this interface; `Current` is the file stand-in unless something else is set.
class GameAnalyticsBackEnd {
public:
    virtual ~GameAnalyticsBackEnd() = default;

    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                            const std::string& adPlacement) = 0;

    static GameAnalyticsBackEnd& Current();
    // Null goes back to the file stand-in. The caller keeps `backEnd` alive while it is set.
    static void SetCurrent(GameAnalyticsBackEnd* backEnd);
};

}  // namespace platform
