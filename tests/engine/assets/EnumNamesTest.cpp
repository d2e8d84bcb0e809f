/*
 * Checks the conversion between enum values and their names in both directions, using a sample
 * enum with two values.
 */
#include "engine/assets/EnumNames.h"

#include "tests/engine/assets/SampleRecords.h"

#include <gtest/gtest.h>

namespace {

using brawl_tests::eShade;

TEST(EnumNamesTest, NamesAndParsesThroughTheEnumsTable) {
    EXPECT_STREQ(engine::EnumToString(eShade::Dark), "Dark");
    EXPECT_EQ(engine::ParseEnum<eShade>("Light"), eShade::Light);
    EXPECT_EQ(engine::EnumNameList<eShade>(), "Light, Dark");
}

TEST(EnumNamesTest, UnknownTextsAndValuesHaveNoName) {
    EXPECT_EQ(engine::ParseEnum<eShade>("dark"), std::nullopt);  // case matters
    EXPECT_EQ(engine::ParseEnum<eShade>(""), std::nullopt);
    // No name belongs to 7, and the result is an empty text rather than a null pointer.
    EXPECT_STREQ(engine::EnumToString(static_cast<eShade>(7)), "");
}

}  // namespace
