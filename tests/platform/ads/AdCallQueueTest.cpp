/*
 * Pins down the order in which the ad call queue runs its scheduled calls, also when a call
 * schedules more or runs the queue again, and that running it does not allocate once warmed up.
 * The first tests append a letter per call to a string, so the string shows the order. Time is
 * passed in by the test and no clock is involved.
 */
#include "platform/ads/AdCallQueue.h"
#include "tests/platform/AllocationCount.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AdCallQueue;

TEST(AdCallQueue, RunsWhatIsDueEarliestFirstTiesInTheOrderScheduled) {
    AdCallQueue queue;
    std::string ran;
    queue.Schedule(2.0, [&] { ran += "c"; });
    queue.Schedule(1.0, [&] { ran += "a"; });
    queue.Schedule(5.0, [&] { ran += "late"; });
    queue.Schedule(1.0, [&] { ran += "b"; });
    queue.Schedule(2.0, [&] { ran += "d"; });

    queue.RunDue(0.5);
    EXPECT_EQ(ran, "");
    // A call due exactly at the given time runs too, so both calls at 2.0 are included.
    queue.RunDue(2.0);
    EXPECT_EQ(ran, "abcd");
    EXPECT_FALSE(queue.Empty());
    queue.RunDue(10.0);
    EXPECT_EQ(ran, "abcdlate");
    EXPECT_TRUE(queue.Empty());
}

TEST(AdCallQueue, ACallScheduledDuringARunWaitsForTheNextOneAndTheRestKeepTheirOrder) {
    AdCallQueue queue;
    std::string ran;
    queue.Schedule(3.0, [&] { ran += "x"; });
    queue.Schedule(1.0, [&] {
        ran += "a";
        queue.Schedule(0.0, [&] { ran += "answer"; });  // due at once, yet not in this run
    });
    queue.Schedule(4.0, [&] { ran += "y"; });
    queue.RunDue(1.0);
    EXPECT_EQ(ran, "a");
    queue.RunDue(4.0);
    EXPECT_EQ(ran, "aanswerxy") << "earliest first: the answer was due at 0";
}

TEST(AdCallQueue, ACallThatRunsTheQueueAgainFindsOnlyWhatWasLeftWaiting) {
    AdCallQueue queue;
    std::string ran;
    // The outer run at 1.0 has taken a and b, so the inner run finds only c, due at 2.0. Then b
    // follows, which gives "acb".
    queue.Schedule(1.0, [&] {
        ran += "a";
        queue.RunDue(5.0);
    });
    queue.Schedule(1.0, [&] { ran += "b"; });
    queue.Schedule(2.0, [&] { ran += "c"; });
    queue.RunDue(1.0);
    EXPECT_EQ(ran, "acb") << "the inner run took the later call; the outer one finished its own";
    EXPECT_TRUE(queue.Empty());
}

// The network runs the queue every frame.
TEST(AdCallQueue, RunningAllocatesNothingOnceItHasRunBefore) {
    AdCallQueue queue;
    int calls = 0;
    for (double due : {1.0, 2.0, 3.0, 100.0}) queue.Schedule(due, [&calls] { ++calls; });
    queue.RunDue(1.0);  // the first run may take its working memory

    // Declared outside the block, so that counting has stopped before the checks run, as those may
    // allocate.
    int made = 0;
    {
        platform_test::AllocationCount count;
        // The time goes from 1.0 to about 10.98, so the calls at 2.0 and 3.0 run while counted and
        // the one at 100.0 stays queued.
        for (int frame = 0; frame < 600; ++frame) queue.RunDue(1.0 + frame / 60.0);
        made = count.Made();
    }
    EXPECT_EQ(made, 0);
    EXPECT_EQ(calls, 3);
}

}  // namespace
