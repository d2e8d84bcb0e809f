/*
 * Checks conversion between enum values and texts through a table that the enum's own namespace
 * supplies. The cases cover the round trip, texts and values the table lacks, and the joined list.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <array>

namespace brawl_tests {

// Values with gaps and texts that are not the enumerators' spelling: the table, not the order or
// the identifier, decides.
enum class eSignal { Off = 0, Amber = 3, Green = 7 };

// The unnamed parameter only selects this overload by type, and argument-dependent lookup finds it
// because it shares eSignal's namespace. The array is static because the returned span does not
// own its elements.
inline std::span<const engine::EnumName<eSignal>> EnumNames(eSignal) {
    static constexpr std::array<engine::EnumName<eSignal>, 3> k_Names{{
        {eSignal::Off, "off"},
        {eSignal::Amber, "Amber"},
        {eSignal::Green, "go"},
    }};
    return k_Names;
}

}  // namespace brawl_tests

namespace {

using brawl_tests::eSignal;

struct NameCase {
    eSignal Value;
    const char* Text;
};

class EnumNamesRoundTripTest : public testing::TestWithParam<NameCase> {};

TEST_P(EnumNamesRoundTripTest, NamesAndParsesBackToTheSameValue) {
    const NameCase& c = GetParam();
    EXPECT_STREQ(engine::EnumToString(c.Value), c.Text);
    EXPECT_EQ(engine::ParseEnum<eSignal>(c.Text), c.Value);
    EXPECT_EQ(engine::ParseEnum<eSignal>(engine::EnumToString(c.Value)), c.Value);
}

INSTANTIATE_TEST_SUITE_P(Signals, EnumNamesRoundTripTest,
                         testing::Values(NameCase{eSignal::Off, "off"}, NameCase{eSignal::Amber, "Amber"},
                                         NameCase{eSignal::Green, "go"}));

TEST(EnumNamesTest, TextsOutsideTheTableParseToNothing) {
    // Matching is exact: case, spaces, a newline or an extra character each rule a text out.
    for (const char* text : {"Off", "amber", "Green", "", " go", "go ", "off\n", "Amber2"}) {
        EXPECT_EQ(engine::ParseEnum<eSignal>(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(EnumNamesTest, ValuesOutsideTheTableGetTheFallback) {
    // 1 and 2 fall in the gap before Amber, 8 lies past Green and -1 below Off.
    for (const int raw : {1, 2, 8, -1}) {
        const auto value = static_cast<eSignal>(raw);
        EXPECT_STREQ(engine::EnumToString(value), "") << raw;
        EXPECT_STREQ(engine::EnumToString(value, "unknown"), "unknown") << raw;
    }
    EXPECT_STREQ(engine::EnumToString(eSignal::Green, "unknown"), "go");
}

TEST(EnumNamesTest, ListsEveryTextInTableOrder) { EXPECT_EQ(engine::EnumNameList<eSignal>(), "off, Amber, go"); }

}  // namespace
