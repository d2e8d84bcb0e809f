/*
 * Writes Sample records with JsonWriter and checks the key order, the form of each value and that
 * a JsonReader restores the same record from the text. Changed supplies a record that differs from
 * the defaults in every field, so a value lost on the way cannot pass for a kept one. The float
 * cases check separately that numbers are written in their short form.
 */
#include "engine/assets/JsonWriter.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/SampleRecords.h"

#include <gtest/gtest.h>

namespace {

using brawl_tests::Sample;
using engine::Json;
using engine::JsonWriter;

class JsonWriterTest : public testing::Test {};

Sample Changed() {
    Sample sample;
    sample.Flag = false;
    sample.Count = -12;
    sample.Speed = 0.1f;
    sample.Label = "Ünïcode \"quoted\"";
    sample.Shade = brawl_tests::eShade::Dark;
    sample.Size = {0.3f, -7};
    sample.Offset = {1e-7f, 2, 3};
    sample.Tint = {0.2f, 0.4f, 0.6f, 0.8f};
    sample.Turn = engine::math::Euler(10, 20, 30);
    // The default is 3, 6, so a reader that took an empty list for a missing field would be
    // caught.
    sample.Levels = {};
    sample.Parts = {{4, 0.7f}, {5, 1.9f}};
    sample.Main = {8, -0.01f};
    sample.Skin = engine::MaterialLibrary::Get("Green");
    sample.Skins = {nullptr, engine::MaterialLibrary::Get("Blue")};
    sample.Curve = engine::AnimationCurve({{0, 1, 0, -1}, {0.5f, 0.5f, -1, 0}});
    return sample;
}

// The JSON goes through its text form, so printing and parsing are part of the round trip. The log
// must stay empty, which shows that the reader knows every key the writer produced.
TEST_F(JsonWriterTest, WhatItWritesReadsBackToTheSameRecord) {
    Sample original = Changed();
    const Json written = JsonWriter::Write(original);

    engine::LogCapture log;
    engine::JsonReader reader("round trip");
    Sample read;
    reader.Read(Json::parse(written.dump()), read);

    EXPECT_TRUE(log.Lines().empty());
    // Compares all visited fields at once, but a loss in the writer itself would be the same on
    // both sides. The direct comparisons below cover that.
    EXPECT_EQ(JsonWriter::Write(read), written);
    EXPECT_FALSE(read.Flag);
    EXPECT_EQ(read.Count, -12);
    EXPECT_EQ(read.Speed, 0.1f);  // exactly: the shortest text reads back to the same float
    EXPECT_EQ(read.Label, original.Label);
    EXPECT_EQ(read.Offset, original.Offset);
    EXPECT_EQ(read.Turn, original.Turn);
    EXPECT_EQ(read.Main.Scale, -0.01f);
    EXPECT_EQ(read.Skin, original.Skin);
    EXPECT_EQ(read.Skins[1], original.Skins[1]);
    EXPECT_EQ(read.Curve.Evaluate(0.25f), original.Curve.Evaluate(0.25f));
}

// Needs a Json type that keeps insertion order; one sorted by key would begin with Count and
// Curve.
TEST_F(JsonWriterTest, WritesFieldsInTheOrderTheRecordListsThem) {
    Sample sample;
    const Json written = JsonWriter::Write(sample);
    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Flag", "Count", "Speed", "Label", "Shade", "Size", "Offset", "Tint",
                                              "Turn", "Levels", "Parts", "Main", "Skin", "Skins", "Curve"}));
}

// Lists are compared as text because the spelling matters: 0.3f must not gain digits from being
// widened to a double, and -7 keeps its .0 as a float.
TEST_F(JsonWriterTest, WritesEachKindInItsStoredForm) {
    Sample sample = Changed();
    const Json written = JsonWriter::Write(sample);
    EXPECT_EQ(written["Shade"], "Dark");
    EXPECT_EQ(written["Size"].dump(), "[0.3,-7.0]");
    EXPECT_EQ(written["Skin"], "Green");
    EXPECT_EQ(written["Skins"].dump(), R"([null,"Blue"])");
    EXPECT_EQ(written["Parts"].dump(), R"([{"Count":4,"Scale":0.7},{"Count":5,"Scale":1.9}])");
    EXPECT_EQ(written["Curve"][1].dump(), R"({"Time":0.5,"Value":0.5,"InTangent":-1.0,"OutTangent":0.0})");
}

struct FloatCase {
    float Value;
    const char* Text;
};

class ShortestFloatTest : public testing::TestWithParam<FloatCase> {};

// ShortestDouble picks the double that prints like the float. Plain widening of 0.1f would print
// 0.10000000149011612 instead of 0.1.
TEST_P(ShortestFloatTest, PrintsTheFloatsShortestForm) {
    EXPECT_EQ(Json(JsonWriter::ShortestDouble(GetParam().Value)).dump(), GetParam().Text);
}

// Whole values such as 2600 keep a .0, and small ones take an exponent of at least two digits.
INSTANTIATE_TEST_SUITE_P(Floats, ShortestFloatTest,
                         testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{0.6f, "0.6"}, FloatCase{-6.6f, "-6.6"},
                                         FloatCase{1.0f, "1.0"}, FloatCase{2600.0f, "2600.0"},
                                         FloatCase{1e-7f, "1e-07"}, FloatCase{0.85f, "0.85"}));

}  // namespace
