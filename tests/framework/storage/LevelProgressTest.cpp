#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace CopperleafSDK {
namespace {

using engine::PlayerPrefs;

// A memory store that notes where its outermost groups begin and end among the writes (inner
// groups commit nothing of their own).
class RecordingStore final : public engine::PreferenceStore {
public:
    std::vector<std::string> Steps;

    std::optional<engine::PreferenceValue> Find(std::string_view key) const override { return m_Values.Find(key); }
    bool HasKey(std::string_view key) const override { return m_Values.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return m_Values.DeleteKey(key); }
    bool DeleteAll() override { return m_Values.DeleteAll(); }
    std::vector<std::string> Keys() const override { return m_Values.Keys(); }
    void BeginGroup() override {
        if (m_Depth++ == 0) Steps.push_back("begin");
    }
    bool EndGroup() override {
        if (--m_Depth == 0) Steps.push_back("end");
        return true;
    }

protected:
    bool Write(std::string_view key, const engine::PreferenceValue& value) override {
        Steps.push_back(std::string(key));
        return m_Values.Set(key, value);
    }

private:
    engine::MemoryPreferenceStore m_Values;
    int m_Depth = 0;
};

class LevelProgressTest : public testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetStore(&m_Store); }

    RecordingStore m_Store;
};

TEST_F(LevelProgressTest, AWinWritesTheLevelAndTheHighestLevelInOneGroup) {
    m_Store.SetInt("CurrentLevel", 4);
    m_Store.SetInt("HighScoreLevel", 4);
    m_Store.Steps.clear();

    StorageManager::AdvanceLevel();

    EXPECT_EQ(m_Store.Steps, (std::vector<std::string>{"begin", "CurrentLevel", "HighScoreLevel", "end"}));
    EXPECT_EQ(StorageManager::CurrentLevel(), 5);
    EXPECT_EQ(StorageManager::HighScoreLevel(), 5);

    m_Store.Steps.clear();
    StorageManager::AdvanceLevel(150);
    EXPECT_EQ(m_Store.Steps,
              (std::vector<std::string>{"begin", "CurrentLevel", "HighScoreLevel", "PendingReward", "end"}))
        << "the reward is stored with the win";
    EXPECT_EQ(StorageManager::PendingReward(), 150);
}

struct StoredCase {
    const char* Name;
    int Current;
    int Highest;
    int Resumed;      // the level start-up plays
    int AfterAWin;    // the counter after the next win
};

class LevelProgressStoredTest : public LevelProgressTest, public testing::WithParamInterface<StoredCase> {};

// Start-up never moves progress back, a counter out of range reads inside it, and a win at the
// largest counter stays there instead of wrapping negative.
TEST_P(LevelProgressStoredTest, StartUpResumesTheFurthestLevelAndWinsSaturate) {
    const StoredCase& c = GetParam();
    m_Store.SetInt("CurrentLevel", c.Current);
    m_Store.SetInt("HighScoreLevel", c.Highest);

    StorageManager::ResumeFurthestLevel();
    EXPECT_EQ(StorageManager::CurrentLevel(), c.Resumed);
    EXPECT_EQ(StorageManager::HighScoreLevel(), c.Resumed);

    StorageManager::AdvanceLevel();
    EXPECT_EQ(StorageManager::CurrentLevel(), c.AfterAWin);
    EXPECT_EQ(StorageManager::HighScoreLevel(), c.AfterAWin);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, LevelProgressStoredTest,
    testing::Values(StoredCase{"InStep", 4, 4, 4, 5},
                    // what a kill between the two writes of a win used to leave
                    StoredCase{"CounterAhead", 5, 4, 5, 6}, StoredCase{"CounterBehind", 2, 6, 6, 7},
                    StoredCase{"Negative", -5, -2, 0, 1}, StoredCase{"AtTheLimit", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                    StoredCase{"OneBelowTheLimit", INT_MAX - 1, 0, INT_MAX - 1, INT_MAX}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace CopperleafSDK
