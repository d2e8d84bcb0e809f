/*
 * Holds one process-wide back-end pointer; while it is null, calls go to a local file-writing
 * object.
 */
#include "platform/analytics/GameAnalyticsBackEnd.h"

#include "platform/analytics/GameAnalyticsFile.h"

namespace platform {
namespace {

GameAnalyticsBackEnd*& Installed() {
    static GameAnalyticsBackEnd* installed = nullptr;
    return installed;
}

}  // namespace

GameAnalyticsBackEnd& GameAnalyticsBackEnd::Current() {
    // Built on the first call, even when another back end is installed.
    static GameAnalyticsFile standIn;
    return Installed() ? *Installed() : standIn;
}

void GameAnalyticsBackEnd::SetCurrent(GameAnalyticsBackEnd* backEnd) { Installed() = backEnd; }

}  // namespace platform
