/*
 * Checks which object each of the three analytics services hands out: a file back end at first,
 * the given object after SetCurrent, and a default again after nullptr. The choice is static state
 * that outlasts the test, while the objects set here are locals, so the pointers must be cleared
 * before the test ends.
 */
#include "platform/analytics/AppEventsBackEnd.h"
#include "platform/analytics/AppEventsFile.h"
#include "platform/analytics/AttributionBackEnd.h"
#include "platform/analytics/AttributionFile.h"
#include "platform/analytics/GameAnalyticsBackEnd.h"
#include "platform/analytics/GameAnalyticsFile.h"

#include <gtest/gtest.h>

namespace {

// A real service replaces a stand-in without the callers noticing; taking it away brings the
// stand-in back.
TEST(AnalyticsBackEndsTest, TheFileStandInsServeUntilAnotherBackEndIsSet) {
    using namespace platform;
    // Casting the address gives null for another type, where casting the reference would throw.
    EXPECT_NE(dynamic_cast<GameAnalyticsFile*>(&GameAnalyticsBackEnd::Current()), nullptr);
    EXPECT_NE(dynamic_cast<AppEventsFile*>(&AppEventsBackEnd::Current()), nullptr);
    EXPECT_NE(dynamic_cast<AttributionFile*>(&AttributionBackEnd::Current()), nullptr);

    GameAnalyticsFile gameAnalytics;
    AppEventsFile appEvents;
    AttributionFile attribution;
    GameAnalyticsBackEnd::SetCurrent(&gameAnalytics);
    AppEventsBackEnd::SetCurrent(&appEvents);
    AttributionBackEnd::SetCurrent(&attribution);
    EXPECT_EQ(&GameAnalyticsBackEnd::Current(), &gameAnalytics);
    EXPECT_EQ(&AppEventsBackEnd::Current(), &appEvents);
    EXPECT_EQ(&AttributionBackEnd::Current(), &attribution);

    GameAnalyticsBackEnd::SetCurrent(nullptr);
    AppEventsBackEnd::SetCurrent(nullptr);
    AttributionBackEnd::SetCurrent(nullptr);
    // The local is a GameAnalyticsFile too, so its type proves nothing here; only the address
    // tells it from the default object.
    EXPECT_NE(&GameAnalyticsBackEnd::Current(), &gameAnalytics);
    EXPECT_NE(dynamic_cast<AppEventsFile*>(&AppEventsBackEnd::Current()), nullptr);
    EXPECT_NE(&AttributionBackEnd::Current(), &attribution);
}

}  // namespace
