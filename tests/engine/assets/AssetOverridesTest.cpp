/*
 * Checks how values given as Group.Field=VALUE reach a loaded asset. Add stores a path and its
 * text, a later load writes the matching ones into the file's JSON, and the binder then fills the
 * record from the result. Paths that matched nothing are reported by ReportUnmatched, which
 * therefore belongs after the last load. The list of overrides is shared by the whole process, so
 * the tests rely on it being empty when they start.
 */
#include "engine/assets/AssetOverrides.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/SampleRecords.h"
#include "tests/engine/assets/TempAssetFolder.h"

#include <gtest/gtest.h>

namespace {

using brawl_tests::GroupedSample;
using engine::AssetOverrides;
using engine::Json;
using engine::LogLevel;

class AssetOverridesTest : public testing::Test {
protected:
    void SetUp() override {
        // Alpha.Count is 1 here and 3 by default in the record, so a result shows whether it came
        // from the file, the default or an override. Parts has one element, so index 0 exists and
        // index 3 does not.
        m_Folder.Write("config/Sample.json", R"({"Alpha": {"Count": 1, "Parts": [{"Count": 2}]}, "Beta": {}})");
    }

    // Overrides must be added before this call, since they take effect during loading. "Sample" is
    // the asset name that a path may begin with.
    std::unique_ptr<GroupedSample> Load() {
        return engine::ConfigAssetLoader::Load<GroupedSample>("config/Sample.json", "Sample");
    }
    std::string File() const { return engine::AssetDatabase::DisplayPath("config/Sample.json"); }

    brawl_tests::TempAssetFolder m_Folder;
    engine::LogCapture m_Log;
};

TEST_F(AssetOverridesTest, AppliesValuesOfEveryKindBeforeBinding) {
    AssetOverrides::Add("Alpha.Count", "7");
    AssetOverrides::Add("Alpha.Flag", "false");
    AssetOverrides::Add("Alpha.Levels", "[4, 5]");
    AssetOverrides::Add("Alpha.Label", "two words");   // not JSON: taken as text
    AssetOverrides::Add("Beta.Label", "\"12\"");       // quoted: text, not a number
    // Only y is given and the file has no Size, so x keeps the record's default and the result is
    // (1, 9).
    AssetOverrides::Add("Alpha.Size", "{\"y\": 9}");
    AssetOverrides::Add("Alpha.Main.Scale", "0.75");   // group absent from the file
    AssetOverrides::Add("Alpha.Parts[0].Scale", "3");  // an element of a list
    AssetOverrides::Add("Sample.Beta.Count", "9");     // led by the asset's name

    const auto asset = Load();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Alpha.Count, 7);
    EXPECT_FALSE(asset->Alpha.Flag);
    EXPECT_EQ(asset->Alpha.Levels, (std::vector<int>{4, 5}));
    EXPECT_EQ(asset->Alpha.Label, "two words");
    EXPECT_EQ(asset->Beta.Label, "12");
    EXPECT_EQ(asset->Alpha.Size, engine::Vector2(1, 9));
    EXPECT_FLOAT_EQ(asset->Alpha.Main.Scale, 0.75f);
    ASSERT_EQ(asset->Alpha.Parts.size(), 1u);
    // Still the file's 2: setting Scale on the element adds to it and does not replace it.
    EXPECT_EQ(asset->Alpha.Parts[0].Count, 2);
    EXPECT_FLOAT_EQ(asset->Alpha.Parts[0].Scale, 3.0f);
    EXPECT_EQ(asset->Beta.Count, 9);

    // Zero means that all nine overrides found their field.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 0);
}

TEST_F(AssetOverridesTest, AValueOfTheWrongTypeIsTheBindersErrorAndTheFieldKeepsItsValue) {
    // Not JSON, so it is taken as text and written over the file's number. The mistake is noticed
    // only when the binder wants a whole number.
    AssetOverrides::Add("Alpha.Count", "lots");
    const auto asset = Load();
    // One bad field is reported but does not make the load fail.
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Alpha.Count, 3);  // the record's default: the file's 1 was replaced by the bad value
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              std::vector<std::string>{File() + ": Alpha.Count: expected a whole number, found the text \"lots\" (set by --set)"});
    // The field exists, so the override is not reported a second time as unmatched.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

TEST_F(AssetOverridesTest, APathThatNamesNoFieldIsAnErrorOnceLoadingIsOver) {
    AssetOverrides::Add("Alpha.Cuont", "1");        // a group of this asset, but no such field
    AssetOverrides::Add("Gamma.Count", "1");        // no such group in any asset
    AssetOverrides::Add("SimulatedAds.FillRate", "0");  // an asset that was not loaded
    ASSERT_NE(Load(), nullptr);
    EXPECT_TRUE(m_Log.Texts(LogLevel::Warning).empty());  // not an unknown-field warning: the override reports it

    // Nothing can be called unmatched earlier, because an asset loaded later might still have the
    // group. The errors come in the order the overrides were added.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 3);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              (std::vector<std::string>{"--set Alpha.Cuont: matches no field of any loaded asset",
                                        "--set Gamma.Count: matches no field of any loaded asset",
                                        "--set SimulatedAds.FillRate: matches no field of any loaded asset"}));
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);  // each is reported once
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 3);
}

TEST_F(AssetOverridesTest, APathThroughSomethingElseThanAGroupIsAnError) {
    // Alpha.Count holds the number 1, so there is nothing to step into. The next path fails for
    // another reason: the list has one element and is not extended to reach index 3.
    AssetOverrides::Add("Alpha.Count.Deep", "1");
    AssetOverrides::Add("Alpha.Parts[3].Count", "1");
    const auto asset = Load();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Alpha.Count, 1);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              (std::vector<std::string>{"--set Alpha.Count.Deep: Alpha.Count is not a group in " + File(),
                                        "--set Alpha.Parts[3].Count: there is no element Alpha.Parts[3] in " + File()}));
    // Both were already reported while loading, so they are not reported again here.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
}

TEST_F(AssetOverridesTest, AppliesOnlyToTheAssetWhoseGroupItNames) {
    // An empty object bound to a record with Count at its top level and no Alpha group, so the
    // override must pass it by and leave the default 3.
    m_Folder.Write("config/Other.json", "{}");
    AssetOverrides::Add("Alpha.Count", "5");
    const auto other = engine::ConfigAssetLoader::Load<brawl_tests::Sample>("config/Other.json", "Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Count, 3);
    // Skipped by this asset, the override stays in the list and waits for a later one; loading
    // Sample below is what marks it as matched.
    EXPECT_EQ(AssetOverrides::All()[0].Matched, false);
    EXPECT_EQ(Load()->Alpha.Count, 5);
    EXPECT_EQ(AssetOverrides::All()[0].Matched, true);
}

// Path and Value are compared only when Accepted is true; the refused cases leave them blank.
struct ArgumentCase {
    const char* Argument;
    bool Accepted;
    const char* Path;
    const char* Value;
};

class AssetOverrideArgumentTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(AssetOverrideArgumentTest, SplitsGroupFieldEqualsValue) {
    const ArgumentCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(AssetOverrides::AddArgument(c.Argument), c.Accepted);
    if (c.Accepted) {
        // Exactly one entry, which also relies on the list being empty before the call.
        ASSERT_EQ(AssetOverrides::All().size(), 1u);
        EXPECT_EQ(AssetOverrides::All()[0].Path, c.Path);
        EXPECT_EQ(AssetOverrides::All()[0].Value, c.Value);
        EXPECT_TRUE(log.Lines().empty());
    } else {
        // A refused argument must leave nothing behind that a later load could apply.
        EXPECT_TRUE(AssetOverrides::All().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("--set ") + c.Argument + ": expected Group.Field=VALUE"));
    }
}

// The first equals sign divides path from value, so General.GameName=a=b gives the value a=b.
// Nothing after the sign is allowed, but a missing sign, an empty path, an empty step between or
// after dots, or an index that is not a number is refused.
INSTANTIATE_TEST_SUITE_P(Arguments, AssetOverrideArgumentTest,
                         testing::Values(ArgumentCase{"GamePlay.ChargePunch=false", true, "GamePlay.ChargePunch", "false"},
                                         ArgumentCase{"General.GameName=a=b", true, "General.GameName", "a=b"},
                                         ArgumentCase{"Levels.Levels=", true, "Levels.Levels", ""},
                                         ArgumentCase{"A.List[2].X=1", true, "A.List[2].X", "1"},
                                         ArgumentCase{"GamePlay.ChargePunch", false, "", ""},
                                         ArgumentCase{"=3", false, "", ""},
                                         ArgumentCase{"GamePlay..ChargePunch=1", false, "", ""},
                                         ArgumentCase{"GamePlay.=1", false, "", ""},
                                         ArgumentCase{"A.List[x]=1", false, "", ""}));

// The whole text has to parse: "1 2" begins with a valid number but has something left over, so it
// stays text. Quotes are the way to pass the text 7 instead of the number.
TEST(AssetOverrideValueTest, IsJsonWhenItParsesAndTextOtherwise) {
    EXPECT_EQ(AssetOverrides::ParseValue("0"), Json(0));
    EXPECT_EQ(AssetOverrides::ParseValue("-0.5"), Json(-0.5));
    EXPECT_EQ(AssetOverrides::ParseValue("true"), Json(true));
    EXPECT_EQ(AssetOverrides::ParseValue("[1, 2]"), Json::array({1, 2}));
    EXPECT_EQ(AssetOverrides::ParseValue("\"7\""), Json("7"));
    EXPECT_EQ(AssetOverrides::ParseValue("InBack"), Json("InBack"));
    EXPECT_EQ(AssetOverrides::ParseValue("1 2"), Json("1 2"));
    EXPECT_EQ(AssetOverrides::ParseValue(""), Json(""));
}

struct ObjectValueCase {
    const char* Name;
    const char* Value;  // of --set Alpha=...
    int Count;          // Alpha.Count afterwards: 1 is the file's, 3 the record's default
    bool Flag;
    float MainScale;
    std::vector<std::string> Warnings;  // after the file's name
};

class AssetOverridesObjectTest : public AssetOverridesTest, public testing::WithParamInterface<ObjectValueCase> {};

// An object value is merged into the group: what it does not mention keeps the file's values (not
// the record's defaults), and a field the group lacks is a warning, as an authored one would be.
TEST_P(AssetOverridesObjectTest, MergesIntoTheGroupAndWarnsAboutFieldsItLacks) {
    const ObjectValueCase& c = GetParam();
    // The path stops at the group itself, so the value is an object to merge and not a single
    // field.
    AssetOverrides::Add("Alpha", c.Value);

    const auto asset = Load();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Alpha.Count, c.Count);
    EXPECT_EQ(asset->Alpha.Flag, c.Flag);
    EXPECT_FLOAT_EQ(asset->Alpha.Main.Scale, c.MainScale);
    // None of the values mentions Parts, so the file's list must survive each merge.
    ASSERT_EQ(asset->Alpha.Parts.size(), 1u);
    EXPECT_EQ(asset->Alpha.Parts[0].Count, 2);
    std::vector<std::string> expected;
    // The file's name is added here because the temporary folder is not known when the table of
    // cases is built.
    for (const std::string& warning : c.Warnings) expected.push_back(File() + ": " + warning);
    EXPECT_EQ(m_Log.Texts(LogLevel::Warning), expected);
    EXPECT_TRUE(m_Log.Texts(LogLevel::Error).empty());
    // Alpha exists, so the override counts as matched even when a field inside its value is
    // unknown. That gives a warning, whereas a path naming an unknown field directly is an error.
    EXPECT_EQ(AssetOverrides::ReportUnmatched(), 0);
}

// In UnknownFields, Count becomes 7 while Main.Scale stays 0.5, since Main was given only a field
// it lacks. The nested warning is expected before the one for Alpha.Nope, and the comparison
// depends on that order.
INSTANTIATE_TEST_SUITE_P(
    Values, AssetOverridesObjectTest,
    testing::Values(ObjectValueCase{"OneField", R"({"Flag": false})", 1, false, 0.5f, {}},
                    ObjectValueCase{"NestedGroup", R"({"Main": {"Scale": 2}})", 1, true, 2.0f, {}},
                    ObjectValueCase{"UnknownFields", R"({"Count": 7, "Nope": 1, "Main": {"Bad": 2}})", 7, true, 0.5f,
                                    {"unknown field Alpha.Main.Bad (set by --set)",
                                     "unknown field Alpha.Nope (set by --set)"}}),
    [](const testing::TestParamInfo<ObjectValueCase>& info) { return info.param.Name; });

}  // namespace
