#include "engine/assets/FieldRange.h"

#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::FieldRange;

void CheckSpeedAndSteps(FieldRange& range, float i_Speed, int i_Steps) {
    range.Check("Speed", i_Speed, 0.0f, 50.0f);
    range.Check("Steps", i_Steps, 1, 64);
}

TEST(FieldRangeTest, AValueOutsideItsRangeIsAnErrorNamingWhereAndTheRange) {
    engine::LogCapture log;
    FieldRange range("config/Sample.json: Alpha");
    CheckSpeedAndSteps(range, 20.0f, 0);
    EXPECT_FALSE(range.Passed());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"config/Sample.json: Alpha.Steps: expected 1 to 64, found 0"});
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

// A collector learns the ranges from the same checks, judging nothing while it lives, even
// values outside; nested collectors each hear only their own time.
TEST(FieldRangeTest, ACollectorNotesTheRangesAndJudgesNothing) {
    engine::LogCapture log;
    FieldRange range("here");
    {
        FieldRange::Collector outer;
        CheckSpeedAndSteps(range, -1.0f, 1000);
        {
            FieldRange::Collector inner;
            range.Check("Inner", 0.5f, 0.0f, 1.0f);
            ASSERT_EQ(inner.Ranges().size(), 1u);
        }
        ASSERT_EQ(outer.Ranges().size(), 2u);
        EXPECT_EQ(outer.Ranges()[0].Field, "Speed");
        EXPECT_EQ(outer.Ranges()[0].Max, 50.0);
        EXPECT_EQ(outer.Ranges()[1].Field, "Steps");
        EXPECT_EQ(outer.Ranges()[1].Min, 1.0);
    }
    EXPECT_TRUE(range.Passed());
    EXPECT_TRUE(log.Lines().empty());
    CheckSpeedAndSteps(range, -1.0f, 5);  // judged again once the collector is gone
    EXPECT_FALSE(range.Passed());
}

}  // namespace
