#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;

// Sets or clears an environment variable for the life of the test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (m_Old) {
            ::setenv(m_Name, m_Old->c_str(), 1);
        } else {
            ::unsetenv(m_Name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

struct ChoiceCase {
    const char* Name;
    const char* Given;  // --data-dir, nullptr for none
    const char* Xdg;
    const char* Home;
    const char* Chosen;
};

class DataFolderChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(DataFolderChoiceTest, FollowsTheGivenFolderThenTheXdgRulesThenHome) {
    const ChoiceCase& c = GetParam();
    ScopedVariable xdg("XDG_DATA_HOME", c.Xdg);
    ScopedVariable home("HOME", c.Home);
    const auto given = c.Given ? std::optional<fs::path>(c.Given) : std::nullopt;
    EXPECT_EQ(DataFolder::Choose(given), fs::path(c.Chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderChoiceTest,
    testing::Values(ChoiceCase{"Given", "saves", "/xdg", "/home/p", "saves"},
                    ChoiceCase{"AbsoluteXdg", nullptr, "/xdg", "/home/p", "/xdg/brawl"},
                    // The XDG rules: a relative path in the variable is invalid and ignored.
                    ChoiceCase{"RelativeXdgIsIgnored", nullptr, "xdg/data", "/home/p", "/home/p/.local/share/brawl"},
                    ChoiceCase{"EmptyXdg", nullptr, "", "/home/p", "/home/p/.local/share/brawl"},
                    ChoiceCase{"NoXdg", nullptr, nullptr, "/home/p", "/home/p/.local/share/brawl"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.Name; });

// "link/.." is the folder holding the link's target, as the system resolves it, not the folder
// holding the link: resolved once, every file of the run lands in the one folder.
TEST(DataFolderResolutionTest, ALinkFollowedByDotDotIsResolvedAsTheSystemResolvesIt) {
    std::random_device random;
    const fs::path base = fs::temp_directory_path() / ("brawl-folder-" + std::to_string(random()));
    fs::create_directories(base / "real" / "inner");
    fs::create_symlink(base / "real" / "inner", base / "link");

    DataFolder::Set(base / "link" / ".." / "data");
    EXPECT_EQ(DataFolder::Get(), base / "real" / "data");
    DataFolder::Set(base / "link" / "saves" / "");
    EXPECT_EQ(DataFolder::Get(), base / "real" / "inner" / "saves");

    DataFolder::Set({});
    fs::remove_all(base);
}

}  // namespace
