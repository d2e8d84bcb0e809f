/*
 * Sets the stored level, then checks whether a default-built feedback object asks for a rating at
 * that level.
 */
#include "framework/core/FeedbackEditor.h"

#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

namespace {

struct RateCase {
    int Counter;
    bool Expected;
};

class FeedbackEditorTest : public testing::TestWithParam<RateCase> {};

TEST_P(FeedbackEditorTest, ShowRateUsNowAtTheConfiguredLevelsOnly) {
    CopperleafSDK::StorageManager::SetCurrentLevel(GetParam().Counter);
    const CopperleafSDK::FeedbackEditor feedback;  // levels 3, 6, 9, 15
    EXPECT_EQ(feedback.ShowRateUsNow(), GetParam().Expected);
}

// 2 and 4 surround a listed level, 16 lies past the last, and 18 shows that being a multiple of
// three is not enough.
INSTANTIATE_TEST_SUITE_P(Levels, FeedbackEditorTest,
                         testing::Values(RateCase{0, false}, RateCase{2, false}, RateCase{3, true}, RateCase{4, false},
                                         RateCase{6, true}, RateCase{9, true}, RateCase{15, true},
                                         RateCase{16, false}, RateCase{18, false}));

}  // namespace
