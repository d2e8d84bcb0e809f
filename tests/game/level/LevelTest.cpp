/*
 * Builds small headless worlds and checks who stands in a level, how its dumbbells are coloured
 * and what a death does to it. Each test registers its arenas and lists them in the config before
 * StartWorld, because that call already builds a level. LevelAt then stores a counter and resets
 * the game, which yields the level under test. The counter decides both the arena, by its
 * remainder over the list, and how many bots join. The tests of a level's end go on with StartGame
 * and report deaths to the level directly, then read the result from the flow manager, the stored
 * counter or the recorded events.
 */
#include "tests/game/level/LevelWorld.h"

#include "engine/render/MeshRenderer.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/level/CharacterSpot.h"
#include "game/level/Dumbell.h"
#include "tests/framework/flow/FlowEventRecorder.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace level_tests {
namespace {

using CopperleafSDK::eGameState;

// Strips the refs down to addresses, so that comparing two lists checks for the same objects in
// the same order.
std::vector<const CharacterBase*> Pointers(const std::vector<engine::Ref<CharacterBase>>& i_List) {
    std::vector<const CharacterBase*> pointers;
    for (const auto& ref : i_List) pointers.push_back(ref.Get());
    return pointers;
}

struct CountCase {
    const char* Name;
    std::vector<int> SpotsPerTemplate;  // one template each, listed in this order
    int Counter;
    int Fighters;
};

// GoogleTest finds this overload by argument lookup and shows the case's name in failure messages
// instead of a dump of its bytes.
void PrintTo(const CountCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class LevelFighterCountTest : public LevelWorld, public testing::WithParamInterface<CountCase> {};

TEST_P(LevelFighterCountTest, PlacesThePlayerAndTheBotsOfThisPassOnTheirSpots) {
    const CountCase& c = GetParam();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.SpotsPerTemplate.size(); ++i) {
        names.push_back(Arena("Arena" + std::to_string(i), c.SpotsPerTemplate[i], 0));
    }
    config().Levels.Levels = names;
    StartWorld();

    Level* level = LevelAt(c.Counter);

    ASSERT_NE(level, nullptr);
    // The counter wraps over the list: with five arenas, 5 and 50 both leave 0 and give Arena0,
    // while the number of full rounds (1 and 10) raises the fighters from two to four.
    EXPECT_EQ(flow().CurrentLevelInstance()->Name(), names[static_cast<std::size_t>(c.Counter) % names.size()]);
    ASSERT_EQ(level->Characters.size(), static_cast<std::size_t>(c.Fighters));
    EXPECT_EQ(Pointers(level->AliveCharacters), Pointers(level->Characters));
    EXPECT_EQ(level->AliveCharacterCount(), c.Fighters);
    // Fighter i belongs on spot i, and the player comes first, so index 0 is the player and the
    // others are bots.
    for (int i = 0; i < c.Fighters; ++i) {
        const CharacterBase* fighter = level->Characters[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(fighter, nullptr) << "fighter " << i;
        EXPECT_TRUE(fighter->gameObject().ActiveInHierarchy()) << "fighter " << i;
        EXPECT_EQ(fighter->transform().Position(), level->m_Spots[static_cast<std::size_t>(i)]->transform().Position())
            << "fighter " << i;
        EXPECT_FALSE(fighter->transform().IsChildOf(level->transform())) << "the pools keep the fighters";
        if (i == 0) {
            EXPECT_EQ(fighter, level->Player.Get());
        } else {
            EXPECT_NE(dynamic_cast<const Enemy*>(fighter), nullptr) << "fighter " << i;
        }
    }
    if (c.Fighters == 0) {
        EXPECT_FALSE(level->Player);
    }
    // Four fighters mean one player and three bots in use. With nobody placed the bot count would
    // be -1, which the cast would turn into a huge size, so it is held at 0.
    EXPECT_EQ(InUse(ePoolType::Player), static_cast<std::size_t>(std::min(c.Fighters, 1)));
    EXPECT_EQ(InUse(ePoolType::Enemy), static_cast<std::size_t>(std::max(c.Fighters - 1, 0)));
    // The log has been captured since before StartWorld, so complaints from building the pools and
    // the first level count here too.
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Passes, LevelFighterCountTest,
    testing::Values(CountCase{"FirstPass", {4, 5, 6, 4, 4}, 0, 2}, CountCase{"SecondPass", {4, 5, 6, 4, 4}, 5, 4},
                    CountCase{"TenthPassKeepsTheLastEntry", {4, 5, 6, 4, 4}, 50, 4},
                    CountCase{"SecondPassOnlyThreeSpots", {3}, 1, 3}, CountCase{"OneSpotOnlyThePlayer", {1}, 0, 1},
                    CountCase{"NoSpotsNobody", {0}, 0, 0}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

struct ColourCase {
    const char* Name;
    int Dumbells;
    int Counter;              // on a single 4-spot template: 0 gives 2 fighters, 1 gives 4
    std::vector<int> Owners;  // the fighter whose colour each dumbbell gets, in the level's kept order
};

void PrintTo(const ColourCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class LevelDumbellColourTest : public LevelWorld, public testing::WithParamInterface<ColourCase> {};

TEST_P(LevelDumbellColourTest, SharesTheDumbellsOutInTheFightersColours) {
    const ColourCase& c = GetParam();
    config().Levels.Levels = {Arena("Gym", 4, c.Dumbells)};
    StartWorld();
    Level* level = LevelAt(c.Counter);
    ASSERT_NE(level, nullptr);

    // Colours are kept in fighter order, so a position in this list doubles as the fighter's index
    // in the expected owners.
    std::vector<std::shared_ptr<engine::Material>> colours;
    for (const auto& fighter : level->Characters) colours.push_back(fighter->CharacterMaterial);
    // std::find below returns the first match. If two fighters shared a material, the later one's
    // dumbbells would be credited to the earlier one.
    ASSERT_EQ(std::set<std::shared_ptr<engine::Material>>(colours.begin(), colours.end()).size(),
              level->Characters.size())
        << "every fighter needs a colour of its own for this test";
    ASSERT_EQ(colours.front(), config().Levels.PlayerColor);

    std::vector<int> owners;
    // A set drops repeats, so its size matches the dumbbell count only if no name turns up twice
    // and none is lost.
    std::set<std::string> names;
    for (const auto& ref : level->m_Dumbells) {
        const Dumbell& dumbell = *ref.Get();
        names.insert(dumbell.gameObject().Name());
        const auto owner = std::find(colours.begin(), colours.end(), dumbell.Material());
        // -1 marks a colour that no fighter wears. It is in no expected list, so such a dumbbell
        // fails the comparison of owners.
        owners.push_back(owner == colours.end() ? -1 : static_cast<int>(owner - colours.begin()));
        // Has to come before the tag check, which reads the material's name through this pointer.
        ASSERT_NE(dumbell.Material(), nullptr);
        EXPECT_EQ(dumbell.m_MeshView->Material(), dumbell.Material());
        EXPECT_EQ(dumbell.transform().GetChild(0)->gameObject().Tag(), dumbell.Material()->Name())
            << "the pick-up answers to its colour's name";
    }
    EXPECT_EQ(owners, c.Owners);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(c.Dumbells)) << "the shuffle keeps every dumbbell once";
}

INSTANTIATE_TEST_SUITE_P(
    Shares, LevelDumbellColourTest,
    testing::Values(
        // share 10 / 3 = 3: the player 3, the bot 3, and the player the 4 left over
        ColourCase{"TenForTwo", 10, 0, {0, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
        // share 10 / 5 = 2
        ColourCase{"TenForFour", 10, 1, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}},
        // share 0: one each while they last
        ColourCase{"ThreeForFour", 3, 1, {0, 1, 2}}, ColourCase{"NoneForTwo", 0, 0, {}}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.Name); });

class LevelEndTest : public LevelWorld, public testing::WithParamInterface<int> {};

// The counter picks the pass: 0 gives the player and one bot, 1 the player and three.
TEST_P(LevelEndTest, TheLevelIsWonWhenTheLastBotDies) {
    config().Levels.Levels = {Arena("Pit", 4, 0)};
    StartWorld();
    Level* level = LevelAt(GetParam());
    ASSERT_NE(level, nullptr);
    // Read before the fight, as the win moves the stored counter on by one.
    const int counter = StorageManager::CurrentLevel();
    flow().StartGame();
    // A copy, so the loop can walk the starting line-up while the deaths shrink the level's own
    // list of the living.
    const std::vector<engine::Ref<CharacterBase>> fighters = level->Characters;

    // Starts at 1 to spare the player. With four fighters, i = 3 is the last bot: 4 - 3 = 1 is
    // left alive, the state turns to Completed and the counter rises. After bots 1 and 2 the game
    // must still be Playing and the counter unchanged.
    for (std::size_t i = 1; i < fighters.size(); ++i) {
        level->EnemyDied(dynamic_cast<Enemy*>(fighters[i].Get()));
        const bool last = i + 1 == fighters.size();
        EXPECT_EQ(level->AliveCharacterCount(), static_cast<int>(fighters.size() - i));
        EXPECT_EQ(std::count(level->AliveCharacters.begin(), level->AliveCharacters.end(), fighters[i]), 0);
        EXPECT_EQ(flow().GameState(), last ? eGameState::Completed : eGameState::Playing) << "after bot " << i;
        EXPECT_EQ(StorageManager::CurrentLevel(), last ? counter + 1 : counter) << "after bot " << i;
    }
    EXPECT_EQ(Pointers(level->AliveCharacters), (std::vector<const CharacterBase*>{level->Player.Get()}));
}

INSTANTIATE_TEST_SUITE_P(Passes, LevelEndTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("OneBot") : std::string("ThreeBots");
                         });

class LevelTest : public LevelWorld {};

TEST_F(LevelTest, ThePlayersDeathLosesTheLevelAndKeepsThePlayerInTheFight) {
    config().Levels.Levels = {Arena("Pit", 4, 0)};
    StartWorld();
    Level* level = LevelAt(1);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->AliveCharacterCount(), 4);
    flow().StartGame();
    // Created after StartGame, and the log cleared with it, so that what is heard and logged below
    // comes from the player's death.
    brawl_tests::FlowEventRecorder events;
    m_Log.Clear();

    level->PlayerDied();

    // Unlike a bot's death, the player's does not take it off the list of the living, so the count
    // is still 4 when it is revived.
    EXPECT_EQ(level->AliveCharacterCount(), 4);
    EXPECT_EQ(events.Heard, (std::vector<std::string>{"OnGameStateChange GamePreOver", "OnLevelFailed",
                                                      "OnLevelEnded at 1"}))
        << "lost, with a revive still possible";
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Info, "GameOver_i_ForceNoContinue_False"));

    Player* player = level->Player.Get();
    ASSERT_NE(player, nullptr);
    // Moves the player away from spot 0, which Arena puts at (0, 0, -4). Without this the position
    // check after the revive could pass with nothing having been moved.
    player->transform().SetPosition(Vector3(2.0f, 0.0f, 2.0f));
    flow().LevelContinue();
    EXPECT_EQ(level->GetPlayerStartPos(), level->m_Spots[0]->transform().Position());
    EXPECT_EQ(player->transform().Position(), level->GetPlayerStartPos()) << "revived on its own spot";
    EXPECT_EQ(level->AliveCharacterCount(), 4);
}

}  // namespace
}  // namespace level_tests
