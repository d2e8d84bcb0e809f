#include "engine/app/HeadlessRunner.h"
#include "platform/analytics/AppEventsFile.h"

#include <gtest/gtest.h>

namespace {

// The service is not ready in the frame in which it is started, so events sent in that frame
// are lost by a caller that checks; from the next frame on it is ready.
TEST(AppEventsFileTest, ReportsItselfInitialisedFromTheFrameAfterItWasStarted) {
    engine::HeadlessRunner runner;
    platform::AppEventsFile appEvents;
    runner.Step(3);
    EXPECT_FALSE(appEvents.IsInitialized()) << "not started yet";

    appEvents.Initialize();
    EXPECT_FALSE(appEvents.IsInitialized());
    runner.Step(1);
    EXPECT_TRUE(appEvents.IsInitialized());

    appEvents.Initialize();
    EXPECT_TRUE(appEvents.IsInitialized()) << "starting again does not reopen the window";
}

}  // namespace
