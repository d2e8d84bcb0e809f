/*
 * Checks how an ad error turns a textual code into a number and how it prints. The whole text has
 * to be a decimal number that fits an int; otherwise the code is 0.
 */
#include "framework/ads/IAdNetworkError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CopperleafSDK::IAdNetworkError;

struct ParseCase {
    const char* Text;
    int Code;
};

class IAdNetworkErrorParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IAdNetworkErrorParseTest, ReadsADecimalCodeAndZeroForAnythingElse) {
    const IAdNetworkError error(std::string(GetParam().Text), "reason");
    EXPECT_EQ(error.getCode(), GetParam().Code) << "'" << GetParam().Text << "'";
    EXPECT_EQ(error.getErrorCode(), GetParam().Code);
}

// Blanks around the number are ignored, but one after the sign is not. "12abc" gives 0 and not its
// leading 12, and 99999999999 gives 0 because it exceeds a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, IAdNetworkErrorParseTest,
                         ::testing::Values(ParseCase{"204", 204}, ParseCase{"-7", -7}, ParseCase{" 12 ", 12},
                                           ParseCase{"+3", 3}, ParseCase{"", 0}, ParseCase{"abc", 0},
                                           ParseCase{"12abc", 0}, ParseCase{"1.5", 0}, ParseCase{"- 4", 0},
                                           ParseCase{"99999999999", 0}));

TEST(IAdNetworkErrorTest, KeepsItsCodeAndDescriptionAndReadsAsCodeColonDescription) {
    const IAdNetworkError error(204, "no fill");
    EXPECT_EQ(error.getCode(), 204);
    EXPECT_EQ(error.getDescription(), "no fill");
    EXPECT_EQ(error.ToString(), "204 : no fill");
    // The unreadable text is not kept, so this prints just like a real code of 0.
    EXPECT_EQ(IAdNetworkError("x", "bad code").ToString(), "0 : bad code");
}

}  // namespace
