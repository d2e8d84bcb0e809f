/*
 * Parses JSON text, binds it to a Sample with a JsonReader and checks the fields, the log lines
 * and the reader's own counts. The fixture starts each read from a default Sample, so a field that
 * was missing or refused can be recognised by its default value. Wrong types are table-driven and
 * must give one error each, while unknown names give warnings and do not stop the rest. The reader
 * lives as long as the test, so its counts and bound paths can be asked for after the read.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/SampleRecords.h"

#include <gtest/gtest.h>

namespace {

using brawl_tests::eShade;
using brawl_tests::Sample;
using engine::Json;
using engine::LogLevel;

// The tests write no such file; the name is the prefix expected in the messages.
constexpr const char* k_File = "config/Sample.json";

class JsonReaderTest : public testing::Test {
protected:
    // Parses the text directly, without AssetDatabase, so only the binding is under test. The
    // record is returned even when the read reported errors, which lets a test check what was
    // kept.
    Sample Read(const char* text) {
        Sample sample;
        m_Reader.Read(Json::parse(text), sample);
        return sample;
    }
    // Takes a copy because Sample::Visit is not const, while the tests pass const samples and a
    // temporary.
    static Json Written(Sample sample) { return engine::JsonWriter::Write(sample); }

    engine::LogCapture m_Log;
    engine::JsonReader m_Reader{k_File};
};

TEST_F(JsonReaderTest, MissingFieldsKeepTheirDefaults) {
    const Sample sample = Read(R"({"Count": 8})");
    EXPECT_EQ(sample.Count, 8);
    // Comparing the written text covers every field that Visit lists, so a default disturbed
    // anywhere in the record shows up, not only in Count.
    EXPECT_EQ(Written(sample).dump(), [] {
        Sample expected;
        expected.Count = 8;
        return Written(expected).dump();
    }());
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(JsonReaderTest, ReadsEveryKindOfField) {
    // Four-number lists are read in the order x, y, z, w for Turn and r, g, b, a for Tint, so 0.6
    // lands in y and 0.8 in w.
    const Sample sample = Read(R"({
        "Flag": false, "Count": -4, "Speed": 0.25, "Label": "hello", "Shade": "Dark",
        "Size": [3, 4], "Offset": [1, 2, 3], "Tint": [0.5, 0.25, 0, 1], "Turn": [0, 0.6, 0, 0.8],
        "Levels": [1, 2, 3], "Parts": [{"Count": 7}, {"Scale": 2}], "Main": {"Count": 9, "Scale": 1.5},
        "Skin": "Red", "Skins": ["Blue", null, "Red"],
        "Curve": [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 2},
                  {"Time": 1, "Value": 2, "InTangent": 2, "OutTangent": 0}]
    })");
    EXPECT_FALSE(sample.Flag);
    EXPECT_EQ(sample.Count, -4);
    EXPECT_FLOAT_EQ(sample.Speed, 0.25f);
    EXPECT_EQ(sample.Label, "hello");
    EXPECT_EQ(sample.Shade, eShade::Dark);
    EXPECT_EQ(sample.Size, engine::Vector2(3, 4));
    EXPECT_EQ(sample.Offset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(sample.Tint, engine::Color(0.5f, 0.25f, 0, 1));
    EXPECT_FLOAT_EQ(sample.Turn.y, 0.6f);
    EXPECT_FLOAT_EQ(sample.Turn.w, 0.8f);
    EXPECT_EQ(sample.Levels, (std::vector<int>{1, 2, 3}));
    // The size is asserted first, since indexing a shorter vector would be undefined.
    ASSERT_EQ(sample.Parts.size(), 2u);
    EXPECT_EQ(sample.Parts[0].Count, 7);
    EXPECT_FLOAT_EQ(sample.Parts[0].Scale, 0.5f);  // an element's missing field keeps its default too
    EXPECT_FLOAT_EQ(sample.Parts[1].Scale, 2.0f);
    EXPECT_EQ(sample.Main.Count, 9);
    EXPECT_EQ(sample.Skin, engine::MaterialLibrary::Get("Red"));
    ASSERT_EQ(sample.Skins.size(), 3u);
    EXPECT_EQ(sample.Skins[0]->Name(), "Blue");
    EXPECT_EQ(sample.Skins[1], nullptr);
    EXPECT_EQ(sample.Skins[2], sample.Skin);  // one name, one shared material
    // Both keys have tangent 2 on the side facing each other and the value rises by 2 over one
    // second, so the curve is a straight line and gives 1 at its middle.
    EXPECT_FLOAT_EQ(sample.Curve.Evaluate(0.5f), 1.0f);
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(m_Reader.Errors(), 0);
    EXPECT_EQ(m_Reader.Warnings(), 0);
}

// A component left out keeps the value the field had before the read: Size starts as (1, 2), so
// giving only y yields (1, 5), and the g and b of Tint stay 1.
TEST_F(JsonReaderTest, VectorsAndColoursAlsoReadAsObjectsWithMissingComponentsKept) {
    const Sample sample = Read(R"({"Size": {"y": 5}, "Tint": {"r": 0.5, "a": 0}, "Turn": {"x": 1, "w": 0}})");
    EXPECT_EQ(sample.Size, engine::Vector2(1, 5));
    EXPECT_EQ(sample.Tint, engine::Color(0.5f, 1, 1, 0));
    EXPECT_FLOAT_EQ(sample.Turn.x, 1.0f);
    EXPECT_FLOAT_EQ(sample.Turn.w, 0.0f);
    EXPECT_TRUE(m_Log.Lines().empty());
}

struct WrongTypeCase {
    const char* Name;
    const char* Json;
    const char* Error;        // the whole line after "config/Sample.json: "
    bool WholeRecordDefault;  // false where a list keeps its other elements
};

// JsonReaderTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class JsonReaderWrongTypeTest : public JsonReaderTest, public testing::WithParamInterface<WrongTypeCase> {};

TEST_P(JsonReaderWrongTypeTest, IsAnErrorNamingFileFieldAndExpectationAndKeepsTheDefault) {
    const WrongTypeCase& c = GetParam();
    const Sample sample = Read(c.Json);

    const auto errors = m_Log.Texts(LogLevel::Error);
    // One bad value must give one line. The assertion also guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(k_File) + ": " + c.Error);
    EXPECT_EQ(m_Reader.Errors(), 1);
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
    // Where a list keeps its good elements the record rightly differs from the default: [1, "x"]
    // does not leave Levels at its default 3, 6.
    if (c.WholeRecordDefault) {
        EXPECT_EQ(Written(sample), Written(Sample{}));
    }
}

// A whole number must also fit an int, so 3000000000 is refused for being above 2147483647. An
// enum is read by name only: 1 is the underlying value of Dark and is still an error. In the list
// form of a vector a bad number is reported against the whole field, while the object form names
// the component, as in Offset.x. Numbers in messages are printed from the parsed value, so -1e39
// appears as -1e+39.
INSTANTIATE_TEST_SUITE_P(
    Fields, JsonReaderWrongTypeTest,
    testing::Values(
        WrongTypeCase{"Bool", R"({"Flag": 1})", "Flag: expected true or false, found the number 1", true},
        WrongTypeCase{"IntFromFraction", R"({"Count": 2.5})", "Count: expected a whole number, found the number 2.5", true},
        WrongTypeCase{"IntFromText", R"({"Count": "3"})", "Count: expected a whole number, found the text \"3\"", true},
        WrongTypeCase{"IntTooLarge", R"({"Count": 3000000000})",
                      "Count: expected a whole number, found the number 3000000000", true},
        WrongTypeCase{"Float", R"({"Speed": "fast"})", "Speed: expected a number, found the text \"fast\"", true},
        WrongTypeCase{"Text", R"({"Label": null})", "Label: expected a text, found null", true},
        // JSON cannot spell NaN or infinity (the parser refuses a number beyond a double), but one
        // beyond a float would become infinite when bound.
        WrongTypeCase{"FloatBeyondAFloat", R"({"Speed": -1e39})",
                      "Speed: expected a finite number, found the number -1e+39", true},
        WrongTypeCase{"VectorListBeyondAFloat", R"({"Size": [1, 1e39]})",
                      "Size: expected a list of 2 numbers or an object {x, y}, found a list", true},
        WrongTypeCase{"VectorComponentBeyondAFloat", R"({"Offset": {"x": 1e39}})",
                      "Offset.x: expected a finite number, found the number 1e+39", true},
        WrongTypeCase{"EnumName", R"({"Shade": "Medium"})",
                      "Shade: expected one of Light, Dark, found the text \"Medium\"", true},
        WrongTypeCase{"EnumNumber", R"({"Shade": 1})", "Shade: expected one of Light, Dark, found the number 1", true},
        WrongTypeCase{"VectorLength", R"({"Size": [1, 2, 3]})",
                      "Size: expected a list of 2 numbers or an object {x, y}, found a list", true},
        WrongTypeCase{"VectorComponent", R"({"Offset": {"x": "far"}})",
                      "Offset.x: expected a number, found the text \"far\"", true},
        WrongTypeCase{"Quaternion", R"({"Turn": true})",
                      "Turn: expected a list of 4 numbers or an object {x, y, z, w}, found true", true},
        WrongTypeCase{"List", R"({"Levels": 3})", "Levels: expected a list, found the number 3", true},
        WrongTypeCase{"ListElement", R"({"Levels": [1, "x"]})",
                      "Levels[1]: expected a whole number, found the text \"x\"", false},
        WrongTypeCase{"Record", R"({"Main": [1]})", "Main: expected an object, found a list", true},
        WrongTypeCase{"NestedField", R"({"Main": {"Scale": true}})", "Main.Scale: expected a number, found true", true},
        WrongTypeCase{"FieldOfListElement", R"({"Parts": [{}, {"Count": "x"}]})",
                      "Parts[1].Count: expected a whole number, found the text \"x\"", false},
        WrongTypeCase{"Material", R"({"Skin": 5})", "Skin: expected a material name or null, found the number 5", true},
        WrongTypeCase{"Curve", R"({"Curve": {}})", "Curve: expected a list of curve keys, found an object", true}),
    [](const testing::TestParamInfo<WrongTypeCase>& info) { return info.param.Name; });

// The warnings do not follow the order of the text. Fields are read in the order of Sample::Visit,
// and a record's unknown names are reported after its fields are done. So Offset.q comes first,
// then Parts[0].Cont and Main.Scael, and the top level's Speeed last although it is written first.
TEST_F(JsonReaderTest, UnknownFieldsAreWarningsNamingTheirPathAndTheRestStillBinds) {
    const Sample sample = Read(R"({"Speeed": 1, "Count": 5, "Main": {"Scael": 2, "Count": 4},
                                   "Parts": [{"Cont": 1}], "Offset": {"q": 1}})");
    EXPECT_EQ(sample.Count, 5);
    EXPECT_EQ(sample.Main.Count, 4);
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"config/Sample.json: unknown field Offset.q",
                                        "config/Sample.json: unknown field Parts[0].Cont",
                                        "config/Sample.json: unknown field Main.Scael",
                                        "config/Sample.json: unknown field Speeed"}));
    EXPECT_TRUE(m_Log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(m_Reader.Warnings(), 4);
    EXPECT_EQ(engine::AssetReport::WarningCount(), 4);
}

// The value decides, not the spelling: 12.0 has no fraction and binds, while 2.5 is refused in the
// wrong type cases.
TEST_F(JsonReaderTest, AWholeNumberWrittenWithAFractionPartIsStillAnInt) {
    EXPECT_EQ(Read(R"({"Count": 12.0})").Count, 12);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// There is no field path at the top level, so the reason follows directly after the file name.
TEST_F(JsonReaderTest, ATopLevelThatIsNotAnObjectIsAnErrorNamingTheFile) {
    Read("[1, 2]");
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "config/Sample.json: expected an object, found a list"));
}

// A path is recorded when a field takes a value from the JSON. Nested fields are joined with a dot
// and list elements use their index in brackets, and an outer record is recorded along with the
// fields inside it.
TEST_F(JsonReaderTest, RecordsBoundPathsForOverrides) {
    Read(R"({"Main": {"Count": 1}, "Levels": [4], "Nope": 1})");
    EXPECT_TRUE(m_Reader.WasBound("Main"));
    EXPECT_TRUE(m_Reader.WasBound("Main.Count"));
    EXPECT_TRUE(m_Reader.WasBound("Levels[0]"));
    EXPECT_FALSE(m_Reader.WasBound("Main.Scale"));  // not in the JSON
    EXPECT_FALSE(m_Reader.WasBound("Nope"));        // in the JSON, but no field takes it
}

}  // namespace
