/*
 * Runs the same tests over the memory store and the SQLite store, so that both give the same
 * answers for defaults, kinds, key order, deletion and refused values. The suite's parameter is a
 * function that builds a maker, and the maker builds the store; SetUp does both anew for each
 * test, so that values do not carry over from one test to the next.
 */
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Both stores must answer alike: the game cannot tell which one it talks to.
class StoreMaker {
public:
    virtual ~StoreMaker() = default;
    virtual std::unique_ptr<PreferenceStore> Make() = 0;
};

class MemoryMaker : public StoreMaker {
public:
    std::unique_ptr<PreferenceStore> Make() override { return std::make_unique<MemoryPreferenceStore>(); }
};

class SqliteMaker : public StoreMaker {
public:
    std::unique_ptr<PreferenceStore> Make() override {
        auto store = std::make_unique<SqlitePreferenceStore>(m_Folder.Path());
        // Without this the Sqlite cases could pass on a store that keeps nothing on disk.
        EXPECT_TRUE(store->IsOnDisk());
        return store;
    }

private:
    test::TempFolder m_Folder;
};

using MakerFactory = std::unique_ptr<StoreMaker> (*)();

class PreferenceStoreTest : public ::testing::TestWithParam<MakerFactory> {
protected:
    void SetUp() override {
        m_Maker = GetParam()();
        m_Store = m_Maker->Make();
    }

    PreferenceStore& Store() { return *m_Store; }

private:
    // Declared before the store because members are destroyed in reverse order: the SQLite store
    // must be gone before the maker and its folder are.
    std::unique_ptr<StoreMaker> m_Maker;
    std::unique_ptr<PreferenceStore> m_Store;
};

TEST_P(PreferenceStoreTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(Store().GetInt("CurrentLevel", 7), 7);
    EXPECT_EQ(Store().GetInt("CurrentLevel"), 0);
    EXPECT_EQ(Store().GetFloat("Volume", 0.25f), 0.25f);
    EXPECT_EQ(Store().GetString("Name", "nobody"), "nobody");
    EXPECT_EQ(Store().GetString("Name"), "");
    EXPECT_FALSE(Store().HasKey("CurrentLevel"));
    // Find tells a missing key from a stored value equal to the default, which the Get calls
    // cannot.
    EXPECT_FALSE(Store().Find("CurrentLevel").has_value());
}

TEST_P(PreferenceStoreTest, EachKindReadsBackExactly) {
    // One third has no exact decimal or binary form, so a store that wrote floats as short text
    // would return a different value. The smallest denormal and infinity test the ends of the
    // range in the same way.
    const float third = 1.0f / 3.0f;
    EXPECT_TRUE(Store().SetInt("Max", std::numeric_limits<int>::max()));
    EXPECT_TRUE(Store().SetInt("Min", std::numeric_limits<int>::min()));
    EXPECT_TRUE(Store().SetFloat("Third", third));
    EXPECT_TRUE(Store().SetFloat("Tiny", std::numeric_limits<float>::denorm_min()));
    EXPECT_TRUE(Store().SetFloat("Huge", -std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(Store().SetString("Text", "caf\xc3\xa9 \"quoted\" 'single'\nline two"));
    EXPECT_TRUE(Store().SetString("Empty", ""));

    EXPECT_EQ(Store().GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Store().GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Store().GetFloat("Third"), third);
    EXPECT_EQ(Store().GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Store().GetFloat("Huge"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Store().GetString("Text", "x"), "caf\xc3\xa9 \"quoted\" 'single'\nline two");
    // An empty string is a stored value, not a missing key: the default "x" must not come back.
    EXPECT_EQ(Store().GetString("Empty", "x"), "");
    EXPECT_TRUE(Store().HasKey("Empty"));
}

TEST_P(PreferenceStoreTest, AValueReadAsAnotherKindGivesTheDefault) {
    Store().SetInt("Int", 3);
    Store().SetFloat("Float", 2.5f);
    // Text made of digits must not be parsed when read as a number.
    Store().SetString("Text", "12");

    EXPECT_EQ(Store().GetFloat("Int", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetString("Int", "none"), "none");
    EXPECT_EQ(Store().GetInt("Float", -1), -1);
    EXPECT_EQ(Store().GetString("Float", "none"), "none");
    EXPECT_EQ(Store().GetInt("Text", -1), -1);
    EXPECT_EQ(Store().GetFloat("Text", -1.0f), -1.0f);
}

TEST_P(PreferenceStoreTest, WritingAnotherKindReplacesTheValue) {
    Store().SetInt("Key", 3);
    Store().SetString("Key", "three");

    EXPECT_EQ(Store().GetString("Key"), "three");
    EXPECT_EQ(Store().GetInt("Key", -1), -1);
    // There is one entry per key whatever its kind; a leftover entry for the old int would show up
    // here.
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{"Key"});
}

TEST_P(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    Store().SetInt("A", 1);
    Store().SetInt("B", 2);

    EXPECT_TRUE(Store().DeleteKey("A"));
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(Store().DeleteKey("never there"));

    EXPECT_FALSE(Store().HasKey("A"));
    EXPECT_EQ(Store().GetInt("A", -1), -1);
    EXPECT_EQ(Store().GetInt("B"), 2);
}

TEST_P(PreferenceStoreTest, DeleteAllEmptiesTheStore) {
    Store().SetInt("A", 1);
    Store().SetString("B", "b");

    EXPECT_TRUE(Store().DeleteAll());

    EXPECT_TRUE(Store().Keys().empty());
    EXPECT_FALSE(Store().HasKey("B"));
    Store().SetInt("A", 5);
    EXPECT_EQ(Store().GetInt("A"), 5);
}

TEST_P(PreferenceStoreTest, KeysAreSortedByByteValue) {
    for (const char* key : {"b", "PlayerMoney", "a", "CurrentLevel", "IsOwned3_Boxer_Fist", ""}) Store().SetInt(key, 1);

    // Capitals come before small letters in byte order, P being 80 and a 97; a dictionary order
    // would mix them.
    const std::vector<std::string> expected = {"", "CurrentLevel", "IsOwned3_Boxer_Fist", "PlayerMoney", "a", "b"};
    EXPECT_EQ(Store().Keys(), expected);
}

TEST_P(PreferenceStoreTest, KeysThatLookLikeSqlAreJustKeys) {
    // Pasted into an SQL statement, this key would close the quote and start a DELETE of its own.
    // That "Other" survives shows keys reach the store as plain data.
    const std::string key = "x'); DELETE FROM prefs; --";
    Store().SetInt("Other", 1);
    Store().SetString(key, "v");

    EXPECT_EQ(Store().GetString(key), "v");
    EXPECT_EQ(Store().GetInt("Other"), 1);
    Store().DeleteKey(key);
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{"Other"});
}

TEST_P(PreferenceStoreTest, NaNIsRefusedAndTheOldValueKept) {
    LogCapture log;
    Store().SetFloat("Volume", 0.5f);

    // NaN needs its own refusal, as SQLite stores it as NULL and it could not be read back as a
    // float.
    EXPECT_FALSE(Store().SetFloat("Volume", std::nanf("")));

    EXPECT_EQ(Store().GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Prefs] Refused to store NaN under \"Volume\"; kept its old value"));
}

std::unique_ptr<StoreMaker> MakeMemoryMaker() { return std::make_unique<MemoryMaker>(); }
std::unique_ptr<StoreMaker> MakeSqliteMaker() { return std::make_unique<SqliteMaker>(); }

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest, ::testing::Values(&MakeMemoryMaker, &MakeSqliteMaker),
                         [](const ::testing::TestParamInfo<MakerFactory>& info) {
                             // The names follow the order of the Values list, so a change there
                             // must be made here too.
                             return info.index == 0 ? std::string("Memory") : std::string("Sqlite");
                         });

}  // namespace
}  // namespace engine
