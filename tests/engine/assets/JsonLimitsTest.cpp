/*
 * Writes documents to a temporary asset folder, loads them through AssetDatabase and compares the
 * result and the captured error log with what each case expects. The cases sit on both sides of
 * the depth and size limits, and one holds a number that does not fit a double. A separate test
 * puts a folder where the document should be.
 */
#include "engine/assets/JsonLimits.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempAssetFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AssetDatabase;
using engine::JsonLimits;
using engine::LogLevel;

std::string Nested(std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

struct LimitCase {
    const char* Name;
    std::string Text;
    const char* Error;  // empty: the document reads
};

class JsonLimitsTest : public testing::TestWithParam<LimitCase> {
protected:
    brawl_tests::TempAssetFolder m_Folder;
    engine::LogCapture m_Log;
};

// Each document is an asset file: the error names the file, the line and column where the limit
// was crossed, and the reason; no document is built.
TEST_P(JsonLimitsTest, ADocumentBeyondALimitIsABrokenAssetNamedByFileAndPlace) {
    const LimitCase& c = GetParam();
    m_Folder.Write("config/Doc.json", c.Text);

    const auto json = AssetDatabase::LoadJson("config/Doc.json");

    const auto errors = m_Log.Texts(LogLevel::Error);
    // The pointer is wrapped in a string so that its text is tested, not its address.
    if (std::string(c.Error).empty()) {
        EXPECT_TRUE(json.has_value());
        EXPECT_TRUE(errors.empty());
        return;
    }
    EXPECT_FALSE(json.has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], AssetDatabase::DisplayPath("config/Doc.json") + ":" + c.Error);
    // The count comes from a static call, so this holds only when it starts at zero for the case.
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

// Columns count from 1 and point at the first character past the limit. On line two of the object
// case, five characters precede the braces and the outer object is already level 1, so level 257
// is the 256th brace, at column 5 + 256 = 261. In the size case the opening bracket is byte 1, so
// the last space is byte 16777217.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonLimitsTest,
    testing::Values(
        LimitCase{"ListsFiftyThousandDeep", Nested(50'000, '[', ']'),
                  "1:257: nested deeper than the limit of 256 levels"},
        LimitCase{"ObjectsInAFieldOnLineTwo", "{\n\"A\": " + std::string(300, '{') + "}",
                  "2:261: nested deeper than the limit of 256 levels"},
        LimitCase{"UnclosedDeepList", std::string(100'000, '['), "1:257: nested deeper than the limit of 256 levels"},
        LimitCase{"ANumberBeyondADouble", "{\n  \"Speed\": -1e999}", "2:12: number overflow parsing '-1e999'"},
        LimitCase{"AtTheLimit", Nested(256, '[', ']'), ""},
        // Brackets inside a text (and an escaped quote before them) are not nesting.
        LimitCase{"BracketsInAText", "{\"A\": \"\\\"" + std::string(1000, '[') + "\"}", ""},
        LimitCase{"LongerThanTheSizeLimit", "[" + std::string(JsonLimits::kMaxDocumentBytes, ' ') + "]",
                  "1:16777217: longer than the limit of 16777216 bytes"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.Name; });

// create_directories makes the last part of the path a folder too, so Doc.json itself is a
// directory.
TEST(JsonLimitsFileTest, AFolderInPlaceOfAnAssetIsNamedAndNotRead) {
    brawl_tests::TempAssetFolder folder;
    engine::LogCapture log;
    std::filesystem::create_directories(folder.Path() / "config" / "Doc.json");
    EXPECT_FALSE(AssetDatabase::LoadJson("config/Doc.json").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, AssetDatabase::DisplayPath("config/Doc.json") + ": not a regular file"));
}

}  // namespace
