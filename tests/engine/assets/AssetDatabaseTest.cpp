/*
 * Writes small JSON files into a temporary folder and reads them back through AssetDatabase by the
 * same relative path. A good file gives a value and a silent log; a missing or malformed one gives
 * an empty optional, one logged error and a count of 1 in AssetReport. The exact counts hold only
 * if each test starts with an empty report.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempAssetFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetDatabase;
using engine::LogCapture;
using engine::LogLevel;

// Members are destroyed in reverse order, so the capture ends before the folder goes.
class AssetDatabaseTest : public testing::Test {
protected:
    brawl_tests::TempAssetFolder m_Folder;
    LogCapture m_Log;
};

TEST_F(AssetDatabaseTest, ReadsAFileUnderTheRoot) {
    m_Folder.Write("config/Small.json", R"({"A": 1, "B": [true]})");
    const auto json = AssetDatabase::LoadJson("config/Small.json");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["A"], 1);
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 0);
}

TEST_F(AssetDatabaseTest, AMissingFileIsAnErrorNamingIt) {
    EXPECT_FALSE(AssetDatabase::LoadJson("config/Nowhere.json").has_value());
    // Built with DisplayPath because the temporary folder's location is not known beforehand.
    const std::string expected = AssetDatabase::DisplayPath("config/Nowhere.json") + ": cannot open the file";
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, expected));
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

struct SyntaxCase {
    const char* Name;
    const char* Text;
    const char* Position;  // "line:column" of the last character read, where the parser gave up
};

class SyntaxErrorTest : public AssetDatabaseTest, public testing::WithParamInterface<SyntaxCase> {};

TEST_P(SyntaxErrorTest, NamesTheFileTheLineAndTheColumn) {
    const SyntaxCase& c = GetParam();
    m_Folder.Write("config/Broken.json", c.Text);

    EXPECT_FALSE(AssetDatabase::LoadJson("config/Broken.json").has_value());

    const auto errors = m_Log.Texts(LogLevel::Error);
    // Guards errors[0] below, and shows that one mistake gives one error, not a series.
    ASSERT_EQ(errors.size(), 1u);
    const std::string prefix = AssetDatabase::DisplayPath("config/Broken.json") + ":" + c.Position + ": ";
    // Searching backwards from position 0 can only match at the very start, so this means "begins
    // with".
    EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("syntax error"), std::string::npos) << errors[0];
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, SyntaxErrorTest,
    testing::Values(SyntaxCase{"MissingComma", "{\n  \"A\": 1\n  \"B\": 2\n}\n", "3:5"},
                    SyntaxCase{"TrailingComma", "{\n  \"A\": 1,\n}", "3:1"},
                    SyntaxCase{"BadLiteral", "{\"A\": 1,\n\"B\": [1, 2,\n   tru]}", "3:7"},
                    SyntaxCase{"UnclosedObject", "{\n  \"A\": {\n", "3:1"}),
    [](const testing::TestParamInfo<SyntaxCase>& info) { return info.param.Name; });

}  // namespace
