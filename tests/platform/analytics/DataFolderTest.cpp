/*
 * Checks which folder the data folder setting resolves to when it is unset, relative, absolute or
 * emptied again.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::DataFolder;

class DataFolderTest : public ::testing::Test {
protected:
    // The setting is static and outlives a test, so clearing it here keeps one test's folder from
    // reaching the next.
    void TearDown() override { DataFolder::Set({}); }
};

TEST_F(DataFolderTest, UnsetItIsAFolderOfTheSystemsTemporaryFolder) {
    EXPECT_EQ(DataFolder::Get(), std::filesystem::temp_directory_path() / "brawl-data");
    EXPECT_EQ(DataFolder::Default(), DataFolder::Get());
}

TEST_F(DataFolderTest, ARelativeFolderIsFixedAgainstTheWorkingDirectoryOfTheMomentItIsSet) {
    // The "." must be gone from the result, because path equality compares element by element.
    DataFolder::Set("saved/./data");
    EXPECT_EQ(DataFolder::Get(), std::filesystem::current_path() / "saved" / "data");
}

TEST_F(DataFolderTest, AnEmptyFolderGoesBackToTheDefault) {
    const std::filesystem::path chosen = std::filesystem::temp_directory_path() / "brawl-chosen";
    DataFolder::Set(chosen);
    EXPECT_EQ(DataFolder::Get(), chosen);
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Get(), DataFolder::Default());
}

}  // namespace
