/*
 * Checks that a float range and an int range can be read, written and listed by field name through
 * one small holder record. The read cases start from the holder's defaults, so a value that stays
 * put shows that a field was skipped or refused.
 */
#include "framework/core/BasicRangeValue.h"

#include "engine/assets/FieldNameCollector.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Both ranges are records to the readers and editors of tuning: config files, --set and the
// overlay reach Min and Max by name.
namespace {

using CopperleafSDK::Extentions::RangeIntValue;
using CopperleafSDK::Extentions::RangeValue;

struct Holder {
    // These defaults, 1 to 2 and 3 to 4, are the values expected wherever a case gives no usable
    // number.
    RangeValue Speed{1.0f, 2.0f};
    RangeIntValue Count{3, 4};

    template <class V>
    void Visit(V& v) {
        v("Speed", Speed);
        v("Count", Count);
    }
};

struct ReadCase {
    const char* Json;
    float SpeedMin, SpeedMax;
    int CountMin, CountMax;
    int Errors;
};

class BasicRangeValueReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(BasicRangeValueReadTest, ReadsBothEndsAndKeepsTheDefaultsOfWhatIsWrongOrMissing) {
    const ReadCase& c = GetParam();
    engine::LogCapture log;
    Holder holder;
    engine::JsonReader reader("config/Holder.json");
    reader.Read(engine::Json::parse(c.Json), holder);
    EXPECT_FLOAT_EQ(holder.Speed.Min, c.SpeedMin);
    EXPECT_FLOAT_EQ(holder.Speed.Max, c.SpeedMax);
    EXPECT_EQ(holder.Count.Min, c.CountMin);
    EXPECT_EQ(holder.Count.Max, c.CountMax);
    EXPECT_EQ(reader.Errors(), c.Errors);
}

// A missing field keeps its default without an error, as in the second case. In the third, 1.5 and
// "six" are refused for the int ends, giving two errors. In the fourth, a number and an array
// stand where objects belong, which costs one error per range, not per end.
INSTANTIATE_TEST_SUITE_P(
    Files, BasicRangeValueReadTest,
    testing::Values(ReadCase{R"({"Speed": {"Min": 0.5, "Max": 4}, "Count": {"Min": -2, "Max": 9}})", 0.5f, 4.0f, -2, 9, 0},
                    ReadCase{R"({"Speed": {"Max": 7}, "Count": {"Min": 1}})", 1.0f, 7.0f, 1, 4, 0},
                    ReadCase{R"({"Count": {"Min": 1.5, "Max": "six"}})", 1.0f, 2.0f, 3, 4, 2},
                    ReadCase{R"({"Speed": 3, "Count": [1, 2]})", 1.0f, 2.0f, 3, 4, 2}));

TEST(BasicRangeValueTest, WritesAndNamesTheSameFieldsItReads) {
    Holder holder;
    // Comparing text also fixes the key order, Speed before Count, and keeps floats as 1.0 and
    // ints as 3.
    EXPECT_EQ(engine::JsonWriter::Write(holder).dump(), R"({"Speed":{"Min":1.0,"Max":2.0},"Count":{"Min":3,"Max":4}})");
    EXPECT_EQ(engine::FieldNameCollector::Of(holder.Speed), (std::vector<std::string>{"Min", "Max"}));
    EXPECT_EQ(engine::FieldNameCollector::Of(holder.Count), (std::vector<std::string>{"Min", "Max"}));
}

}  // namespace
