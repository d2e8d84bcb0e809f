/*
 * Pins how an offset into a text, counted from zero, becomes a line and a column counted from one,
 * through a table of cases.
 */
#include "engine/assets/TextPosition.h"

#include <gtest/gtest.h>

namespace {

struct PositionCase {
    const char* Text;
    std::size_t Offset;
    int Line;
    int Column;
};

class TextPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(TextPositionTest, CountsLinesAndColumnsFromOne) {
    const PositionCase& c = GetParam();
    const engine::TextPosition position = engine::TextPositionAt(c.Text, c.Offset);
    EXPECT_EQ(position.Line, c.Line);
    EXPECT_EQ(position.Column, c.Column);
}

INSTANTIATE_TEST_SUITE_P(Offsets, TextPositionTest,
                         testing::Values(PositionCase{"abc", 0, 1, 1},                // first character
                                         PositionCase{"abc", 2, 1, 3},                //
                                         PositionCase{"ab\ncd", 2, 1, 3},             // the newline itself
                                         PositionCase{"ab\ncd", 3, 2, 1},             // just after it
                                         PositionCase{"a\n\n\nxyz", 6, 4, 3},         // blank lines count
                                         PositionCase{"ab\ncd", 99, 2, 3},            // past the end
                                         PositionCase{"", 0, 1, 1}));

}  // namespace
