/*
 * Checks how LevelsVariablesEditor turns the stored level counter into a template and a pass
 * number, and how it picks enemy colours by index or at random. The counter reaches it through
 * StorageManager, so the counter test stores a value there before asking for the index, loop and
 * level. The colour tests share a list that includes the player's own colour, which the indexed
 * pick skips and the random pick keeps.
 */
#include "framework/core/LevelsVariablesEditor.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using CopperleafSDK::LevelsVariablesEditor;
using CopperleafSDK::StorageManager;
using engine::MaterialLibrary;

class LevelsVariablesEditorTest : public testing::Test {
protected:
    // A fixed seed repeats the same draws on each run, so the checks that all colours turn up do
    // not depend on luck.
    void SetUp() override { engine::Random::InitState(7); }

    // Names count from 1 while indices count from 0: with 5 templates, index 2 is "Level3". A
    // count of 0 gives an empty list.
    static LevelsVariablesEditor WithTemplates(int i_Count) {
        LevelsVariablesEditor levels;
        for (int i = 0; i < i_Count; ++i) levels.Levels.push_back("Level" + std::to_string(i + 1));
        return levels;
    }
};

// With templates, Index is the remainder and Loop the quotient: counter 12 over 5 templates gives
// 12 % 5 = 2 and 12 / 5 = 2. Without templates there is nothing to divide by, so Loop is 0 and no
// level is returned.
struct CounterCase {
    int Templates;
    int Counter;
    int Index;
    int Loop;
    const char* Level;  // nullptr: none
};

class LevelCounterTest : public LevelsVariablesEditorTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(LevelCounterTest, PicksTheTemplateAndTheLoopFromTheStoredCounter) {
    const CounterCase& c = GetParam();
    StorageManager::SetCurrentLevel(c.Counter);
    const LevelsVariablesEditor levels = WithTemplates(c.Templates);
    EXPECT_EQ(levels.CurrentLevelIndex(), c.Index);
    EXPECT_EQ(levels.LoopCount(), c.Loop);
    if (c.Level) {
        EXPECT_EQ(levels.CurrentLevel(), c.Level);
    } else {
        EXPECT_EQ(levels.CurrentLevel(), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, LevelCounterTest,
                         testing::Values(CounterCase{5, 12, 2, 2, "Level3"},   // the third template, third pass
                                         CounterCase{5, 0, 0, 0, "Level1"},    //
                                         CounterCase{5, 4, 4, 0, "Level5"},    // the last of the first pass
                                         CounterCase{5, 5, 0, 1, "Level1"},    // the list starts again
                                         CounterCase{1, 9, 0, 9, "Level1"},    //
                                         CounterCase{0, 12, 12, 0, nullptr}));  // no templates: the counter itself

class EnemyColorTest : public LevelsVariablesEditorTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so without the call the random generator would
        // not be seeded.
        LevelsVariablesEditorTest::SetUp();
        m_Levels.PlayerColor = MaterialLibrary::Get("Player");
        m_Levels.EnemyColors = {MaterialLibrary::Get("Red"), MaterialLibrary::Get("Blue"), MaterialLibrary::Get("Player"),
                                MaterialLibrary::Get("Green")};
    }
    // Dereferences the result, so it is only for a list that yields a colour; the empty case below
    // calls RandomEnemyColor directly.
    std::string ColorOf(int i_Index) const { return m_Levels.RandomEnemyColor(i_Index)->Name(); }

    LevelsVariablesEditor m_Levels;
};

// The player's colour sits at index 2 of 4. Index 5 wraps to 5 % 4 = 1, Blue; index 6 wraps to 2,
// the player's, and moves on to the next entry, Green.
TEST_F(EnemyColorTest, RandomEnemyColorTakesTheIndexedColourAndSkipsThePlayers) {
    EXPECT_EQ(ColorOf(0), "Red");
    EXPECT_EQ(ColorOf(1), "Blue");
    EXPECT_EQ(ColorOf(2), "Green");  // the player's colour is skipped
    EXPECT_EQ(ColorOf(3), "Green");
    EXPECT_EQ(ColorOf(5), "Blue");   // wraps around the list
    EXPECT_EQ(ColorOf(6), "Green");
}

TEST_F(EnemyColorTest, RandomEnemyColorWithoutColoursIsNone) {
    m_Levels.EnemyColors.clear();
    EXPECT_EQ(m_Levels.RandomEnemyColor(0), nullptr);
}

// Unlike the indexed pick, the random draw may return the player's colour.
TEST_F(EnemyColorTest, GetRandomMaterialDrawsFromTheWholeList) {
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(m_Levels.GetRandomMaterial()->Name());
    EXPECT_EQ(drawn, (std::set<std::string>{"Red", "Blue", "Player", "Green"}));
}

// The argument limits the draw to that many leading entries. A limit of 0 still yields the first
// colour rather than none.
TEST_F(EnemyColorTest, GetRandomMaterialWithAMaximumDrawsFromTheFirstOnes) {
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(m_Levels.GetRandomMaterial(2)->Name());
    EXPECT_EQ(drawn, (std::set<std::string>{"Red", "Blue"}));

    EXPECT_EQ(m_Levels.GetRandomMaterial(0)->Name(), "Red");
    EXPECT_EQ(m_Levels.GetRandomMaterial(-3)->Name(), "Red");  // clamped up to 0
    drawn.clear();
    for (int i = 0; i < 400; ++i) drawn.insert(m_Levels.GetRandomMaterial(99)->Name());  // clamped down to 4
    EXPECT_EQ(drawn.size(), 4u);
}

// An empty list falls back to PlayerColor here, with or without a maximum, whereas
// RandomEnemyColor returns null.
TEST_F(EnemyColorTest, GetRandomMaterialWithoutColoursIsThePlayers) {
    m_Levels.EnemyColors.clear();
    EXPECT_EQ(m_Levels.GetRandomMaterial(), m_Levels.PlayerColor);
    EXPECT_EQ(m_Levels.GetRandomMaterial(3), m_Levels.PlayerColor);
}

}  // namespace
