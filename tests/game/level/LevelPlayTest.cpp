/*
 * Plays the shipped levels headless, from the stored counter through the main scene to fighters
 * standing, walking and falling under physics. Play() stores a counter, builds the scene and runs
 * the first frame, which builds the level; the tests then step the runner and drive the flow with
 * LevelCompleted() and ResetGame(). Small helper components move a fighter or note contacts, and
 * PoolWitness checks the pools at each load. The long reset test ties these together by showing
 * that fighters are reused and just the levels are built anew.
 */
#include "engine/app/Application.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Character.h"
#include "game/fighters/CharacterBase.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/level/CharacterSpot.h"
#include "game/level/Dumbell.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"
#include "tests/framework/util/DataFolderSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <ostream>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::ePoolType;
using CopperleafSDK::GameConfig;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;
using CopperleafSDK::StorageManager;
using engine::GameObject;
using engine::Vector3;

// Walks its fighter along its facing for a number of physics steps, as a controller would.
class Walker : public engine::Component {
public:
    // Borrowed from the level. While it is null, the walker does nothing.
    CharacterBase* Fighter = nullptr;
    // Moves still to make. The test sets it and steps the runner until it reaches zero.
    int Steps = 0;

protected:
    void FixedUpdate() override {
        // Counting down before the move gives exactly as many moves as Steps was set to.
        if (Steps <= 0 || !Fighter) return;
        --Steps;
        Fighter->MoveAndRotatePlayer(Fighter->transform().Forward());
    }
};

// Notes every object whose collider touches its own.
class ContactLog : public engine::Component {
public:
    // One entry for each contact that begins, so an object that bounces may be listed more than
    // once. The pointers are there to be compared, not followed.
    std::vector<const GameObject*> Touched;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override { Touched.push_back(collision.gameObject); }
};

// At every level load, which follows the reset's returns and comes before the next level takes
// its fighters, writes down what is still out of the pools.
class PoolWitness {
public:
    int Loads = 0;
    // One message for each fighter found in the wrong place. It stays empty when all are back.
    std::vector<std::string> StillOut;

    // The event keeps calling this object until the destructor removes it. Copying is ruled out
    // because a copy would not be registered for the event.
    PoolWitness() { GameManagerBase::OnLevelLoaded.Add(this, &PoolWitness::Check); }
    ~PoolWitness() { GameManagerBase::OnLevelLoaded.Remove(this, &PoolWitness::Check); }
    PoolWitness(const PoolWitness&) = delete;
    PoolWitness& operator=(const PoolWitness&) = delete;

private:
    void Check() {
        ++Loads;
        PoolManager& pools = *PoolManager::Instance();
        for (ePoolType kind : {ePoolType::Player, ePoolType::Enemy}) {
            // Anything still in the active list was not returned by the reset, whether it is alive
            // or destroyed.
            for (const auto& copy : pools.ActiveObjects[kind].List) {
                StillOut.push_back("load " + std::to_string(Loads) + ": " + (copy ? copy->Name() : "(destroyed)"));
            }
            for (const auto& copy : pools.AvailableObjects[kind].List) {
                const engine::Transform* holder = &pools.PoolHolderType[kind]->transform();
                // A copy that is properly back exists, is inactive and hangs under its pool's
                // holder. Failing any of the three gets it reported.
                if (copy && !copy->ActiveSelf() && copy->transform().Parent() == holder) continue;
                StillOut.push_back("load " + std::to_string(Loads) + ": an available copy is active or away");
            }
        }
    }
};

// Counts the root and all its descendants: a root with two children, one of which has a child of
// its own, gives 4. The reset test compares the sum with the number of objects the scene created.
int HierarchySize(const engine::Transform& i_Root) {
    int size = 1;
    for (const engine::Transform* child : i_Root.Children()) size += HierarchySize(*child);
    return size;
}

// The game as the app runs it headless: the shipped configuration and assets, the first scene
// with its managers and prebaked pools, a data folder of its own.
class LevelPlayTest : public brawl_tests::ConfigAssetFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on missing
    // configuration or on assets that loaded with errors.
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        ASSERT_NE(GameConfig::Instance(), nullptr);
        ASSERT_NE(CopperleafSDK::GameSettings::Instance(), nullptr);
        GameAssets::Load();
        ASSERT_EQ(engine::AssetReport::ErrorCount(), 0);
    }

    void TearDown() override { m_Runner.Shutdown(); }

    // Builds the first scene resuming at this stored counter and runs its first frame, which
    // builds that level.
    void Play(int i_Counter) {
        // The manager resumes at the high score when it is created, so this must be stored before
        // the scene is built.
        StorageManager::SetHighScoreLevel(i_Counter);
        MainScene::Build(scene());
        m_Runner.Step(1);
        // A fatal check leaves only this helper, so tests wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_NE(level(), nullptr);
    }

    engine::Scene& scene() { return m_Runner.scene(); }
    static const GameConfig& config() { return *GameConfig::Instance(); }
    static GameManager& flow() { return *GameManager::Instance(); }
    static Level* level() { return Level::Current(); }
    // Spots and fighters share their order: the fighter at an index starts on the spot at that
    // index. The index must be below the number of spots.
    static Vector3 Spot(const Level& i_Level, std::size_t i_Index) {
        return i_Level.m_Spots[i_Index]->transform().Position();
    }

    // Members are destroyed in reverse order, so the runner goes before the assets and the data
    // folder it was using. The log capture exists before SetUp() and so also covers loading.
    brawl_tests::DataFolderSandbox m_Data;
    brawl_tests::ShippedAssets m_Shipped;
    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
};

// Fighters counts the player together with the bots.
struct StartCase {
    int Counter;
    const char* Template;
    int Fighters;
};

class LevelPlayStartTest : public LevelPlayTest, public testing::WithParamInterface<StartCase> {};

TEST_P(LevelPlayStartTest, TheFirstFrameBuildsTheLevelOfTheStoredCounter) {
    const StartCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play(c.Counter));
    EXPECT_EQ(StorageManager::CurrentLevel(), c.Counter);
    EXPECT_EQ(flow().CurrentLevelInstance()->Name(), c.Template);
    EXPECT_EQ(&level()->gameObject(), flow().CurrentLevelInstance());
    ASSERT_EQ(level()->Characters.size(), static_cast<std::size_t>(c.Fighters));
    for (std::size_t i = 0; i < level()->Characters.size(); ++i) {
        // Compared exactly, as a single frame has run. The settling test, after a second of
        // physics, allows a tolerance instead.
        EXPECT_EQ(level()->Characters[i]->transform().Position(), Spot(*level(), i)) << "fighter " << i;
    }
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

// The counter picks a template by its remainder over the five shipped ones: 7 leaves 2, the third,
// Cross, and 13 leaves 3, the fourth, Islands. Both are past the first pass and so have four
// fighters, while counter 0 has the player and one bot.
INSTANTIATE_TEST_SUITE_P(Counters, LevelPlayStartTest,
                         testing::Values(StartCase{0, "Square", 2}, StartCase{7, "Cross", 4},
                                         StartCase{13, "Islands", 4}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return "Counter" + std::to_string(info.param.Counter);
                         });

// One counter per shipped template on the second pass, where each holds four fighters.
class LevelPlayStandTest : public LevelPlayTest, public testing::WithParamInterface<int> {};

// Gives physics a second to act, then checks for sliding, sinking or hovering, tipping over and
// leftover speed, each on its own so that a failure says which went wrong.
TEST_P(LevelPlayStandTest, FightersSettleUprightOnTheirSpots) {
    ASSERT_NO_FATAL_FAILURE(Play(GetParam()));
    ASSERT_EQ(level()->Characters.size(), 4u);
    m_Runner.RunSeconds(1.0f);
    for (std::size_t i = 0; i < level()->Characters.size(); ++i) {
        const CharacterBase& fighter = *level()->Characters[i].Get();
        const Vector3 position = fighter.transform().Position();
        const Vector3 spot = Spot(*level(), i);
        // Horizontal distance only; the height is checked separately below.
        EXPECT_LT(std::hypot(position.x - spot.x, position.z - spot.z), 0.05f) << "fighter " << i;
        EXPECT_NEAR(position.y, spot.y, 0.05f) << "fighter " << i << " stands on the floor";
        // A dot product of 0.999 allows a tilt of about 2.6 degrees.
        EXPECT_GT(glm::dot(fighter.transform().Up(), engine::kUp), 0.999f) << "fighter " << i << " is upright";
        EXPECT_LT(glm::length(fighter.m_Body->Velocity()), 0.05f) << "fighter " << i << " is at rest";
    }
}

// With five templates, counters 5 to 9 meet each template once.
INSTANTIATE_TEST_SUITE_P(ShippedTemplates, LevelPlayStandTest, testing::Values(5, 6, 7, 8, 9),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Counter" + std::to_string(info.param);
                         });

struct WalkCase {
    const char* Name;
    std::size_t Fighter;  // on Square: 0 the player at (0, 0, -4), 1 the bot at (0, 0, 4)
    float Heading;        // degrees about up; open floor lies ahead
    float Speed;          // units per second, as shipped
};

// Prints the row's name in a failure instead of its bytes.
void PrintTo(const WalkCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class LevelPlayWalkTest : public LevelPlayTest, public testing::WithParamInterface<WalkCase> {};

// Turns the fighter, lets it settle for half a second, and then measures one second of walking
// from where it actually stands.
TEST_P(LevelPlayWalkTest, OneSecondCoversTheShippedMouvementSpeed) {
    const WalkCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play(0));
    CharacterBase& fighter = *level()->Characters[c.Fighter].Get();
    fighter.transform().SetRotation(engine::math::Euler(0.0f, c.Heading, 0.0f));
    m_Runner.RunSeconds(0.5f);
    const Vector3 start = fighter.transform().Position();
    // Read back after settling, so the distance is measured along the direction the fighter really
    // faces.
    const Vector3 heading = fighter.transform().Forward();

    auto* walker = fighter.gameObject().AddComponent<Walker>();
    walker->Fighter = &fighter;
    // The number of physics steps in one second; a step of 0.02 would give 50. Rounding matters
    // because the float division can land just under the whole number, and a plain cast would then
    // lose a step.
    walker->Steps = static_cast<int>(std::lround(1.0f / engine::Time::FixedDeltaTime()));
    while (walker->Steps > 0) m_Runner.Step(1);
    m_Runner.Step(1);  // the last move lands in the next physics step

    EXPECT_FLOAT_EQ(fighter.MouvementsSettings().MouvementSpeed, c.Speed) << "the shipped speed";
    EXPECT_FLOAT_EQ(fighter.CurrentSpeed, c.Speed);
    const Vector3 moved = fighter.transform().Position() - start;
    // The part of the movement along the heading. The player walks 5 units in the second, from z =
    // -4 to about z = 1.
    EXPECT_NEAR(glm::dot(moved, heading), c.Speed, 0.05f);
    // What is left after taking away the part along the heading: any sideways drift, and any rise
    // or fall.
    EXPECT_LT(glm::length(moved - heading * glm::dot(moved, heading)), 0.05f) << "straight ahead, on the floor";
    scene().Destroy(walker);
}

INSTANTIATE_TEST_SUITE_P(Fighters, LevelPlayWalkTest,
                         testing::Values(WalkCase{"PlayerAhead", 0, 0.0f, 5.0f}, WalkCase{"BotToTheLeft", 1, -90.0f, 7.0f}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.Name); });

// Fighters grow only on dumbbells of their own colour, so each shipped level must hand its
// dumbbells out in colours its fighters wear.
TEST_F(LevelPlayTest, TheShippedLevelsColourTheirDumbellsForTheirFighters) {
    // Starting at counter 5 puts all the levels played below in the second pass, where each has
    // four fighters.
    ASSERT_NO_FATAL_FAILURE(Play(5));
    std::vector<std::string> problems;
    for (std::size_t played = 0; played < config().Levels.Levels.size(); ++played) {
        // Looked up again in each round, because the reset at the end of the loop replaces the
        // level.
        const Level& arena = *level();
        const std::string name = arena.gameObject().Name();
        std::set<std::string> worn;
        int uncoloured = 0;
        for (const auto& fighter : arena.Characters) {
            if (fighter->CharacterMaterial) {
                worn.insert(fighter->CharacterMaterial->Name());
            } else {
                ++uncoloured;
            }
        }
        if (uncoloured > 0) {
            problems.push_back(name + ": " + std::to_string(uncoloured) + " of " +
                               std::to_string(arena.Characters.size()) + " fighters wear no colour");
        }
        // The set drops repeated names, so four fighters sharing a colour give fewer than four
        // entries. Fighters without a colour would shrink the set too, so this is judged only when
        // there are none.
        if (uncoloured == 0 && worn.size() != arena.Characters.size()) {
            problems.push_back(name + ": fighters share a colour");
        }
        int uncollectable = 0;
        std::set<std::string> tags;
        for (const auto& dumbell : arena.m_Dumbells) {
            // The colour of a dumbbell is the tag on its first child, and it must equal the name
            // of a fighter's material.
            const std::string& tag = dumbell->transform().GetChild(0)->gameObject().Tag();
            if (worn.count(tag) == 0) {
                ++uncollectable;
                tags.insert(tag);
            }
        }
        if (arena.m_Dumbells.empty()) problems.push_back(name + ": no dumbbells");
        if (uncollectable > 0) {
            // Names one tag as an example, the first in sorted order. The set cannot be empty
            // here, since each counted dumbbell has put its tag in.
            problems.push_back(name + ": " + std::to_string(uncollectable) + " of " +
                               std::to_string(arena.m_Dumbells.size()) + " dumbbells no fighter can collect (tagged " +
                               *tags.begin() + ")");
        }
        // Completing the level raises the counter and the reset then builds the level for it, so
        // the order matters: without the win the same arena would come back.
        flow().LevelCompleted();
        flow().ResetGame();
    }
    // Problems are gathered over all levels and compared once, so a single run lists them all.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(LevelPlayTest, AFighterPushedOffTheArenaFallsOntoTheOutZone) {
    // Square: 14 by 14 with its top at 0; "Out" lies below, its top at -7.5.
    ASSERT_NO_FATAL_FAILURE(Play(0));
    engine::Transform* outZone = level()->transform().Find("Out");
    ASSERT_NE(outZone, nullptr);
    ASSERT_EQ(outZone->gameObject().Tag(), "Out");
    // Added before the push, so that the first contact with the zone is noted.
    auto* out = outZone->gameObject().AddComponent<ContactLog>();
    const CharacterBase& player = *level()->Characters[0].Get();
    const CharacterBase& bot = *level()->Characters[1].Get();
    m_Runner.RunSeconds(0.5f);

    // Toward the open side: from (0, 0, 4) nothing stands between it and the edge at x = -7.
    engine::Rigidbody& body = *bot.m_Body.Get();
    // Multiplying by the mass turns the impulse into a change of velocity, 25 units a second
    // toward -x and 5 up, whatever the fighter weighs. At that speed the edge 7 units away is
    // passed in about 0.3 seconds.
    body.AddForce(Vector3(-25.0f, 5.0f, 0.0f) * body.Mass(), engine::ForceMode::Impulse);
    m_Runner.RunSeconds(3.0f);

    // At least once rather than exactly once, because the bot may bounce and touch the zone again.
    EXPECT_GE(std::count(out->Touched.begin(), out->Touched.end(), &bot.gameObject()), 1);
    EXPECT_EQ(std::count(out->Touched.begin(), out->Touched.end(), &player.gameObject()), 0);
    const Vector3 fallen = bot.transform().Position();
    EXPECT_LT(fallen.x, -7.0f) << "beyond the edge";
    // A fighter's position is at its feet: it reads 0 on the arena floor, so it should read the
    // height of the zone's top here.
    EXPECT_NEAR(fallen.y, -7.5f, 0.15f) << "resting on the zone";
    EXPECT_NEAR(player.transform().Position().y, 0.0f, 0.05f) << "the player is still on the arena";
}

// In a window a fallen bot's label goes with it, and the same bot, reused by the next level,
// wears its label again.
TEST_F(LevelPlayTest, AFallenFightersLabelGoesWithIt) {
    // Set before the scene is built, so that the fighters are made as they would be in a window.
    engine::Application::SetHeadless(false);
    ASSERT_NO_FATAL_FAILURE(Play(0));
    const CharacterBase& player = *level()->Characters[0].Get();
    CharacterBase& bot = *level()->Characters[1].Get();
    auto label = [](const CharacterBase& i_Fighter) { return i_Fighter.Character->m_CharacterCanvas->LabelObject(); };
    m_Runner.RunSeconds(0.5f);
    ASSERT_NE(label(bot), nullptr);
    EXPECT_TRUE(label(bot)->ActiveSelf());

    engine::Rigidbody& body = *bot.m_Body.Get();
    body.AddForce(Vector3(-25.0f, 5.0f, 0.0f) * body.Mass(), engine::ForceMode::Impulse);
    m_Runner.RunSeconds(3.0f);
    // Fatal, because the label checks below mean nothing unless the fall has killed the bot.
    ASSERT_TRUE(bot.IsDead);
    EXPECT_FALSE(label(bot)->ActiveSelf()) << "gone with its fighter";
    EXPECT_TRUE(label(player)->ActiveSelf()) << "the living keep theirs";

    // No level was won, so the counter stays at 0 and the next level is Square again, with one
    // bot.
    flow().ResetGame();
    m_Runner.RunSeconds(0.5f);
    // The reference taken before the reset is still good because the bot went back to its pool
    // instead of being destroyed.
    ASSERT_EQ(level()->Characters[1].Get(), &bot) << "the pool hands the same bot out again";
    EXPECT_TRUE(label(bot)->ActiveSelf());
}

// Plays and wins twenty levels in a row. It checks that every fighter comes from the four made at
// the start, that the pools are full again at each load, and that the scene creates no objects
// beyond the levels themselves.
TEST_F(LevelPlayTest, TwentyResetsReuseThePooledFightersAndBuildOnlyTheLevels) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    PoolManager& pools = *PoolManager::Instance();
    std::set<const GameObject*> pooled;
    // The set above answers whether a fighter belongs to the pools; these references tell at the
    // end whether one of them has been destroyed.
    std::vector<engine::Ref<GameObject>> pooledRefs;
    for (ePoolType kind : {ePoolType::Player, ePoolType::Enemy}) {
        // Both lists are needed, because the first level has already taken its two fighters out of
        // the available ones.
        for (const auto* list : {&pools.AvailableObjects[kind].List, &pools.ActiveObjects[kind].List}) {
            for (const auto& copy : *list) {
                pooled.insert(copy.Get());
                pooledRefs.push_back(copy);
            }
        }
    }
    ASSERT_EQ(pooled.size(), 4u) << "the shipped scene prebakes one player and three bots";

    const std::vector<std::string>& templates = config().Levels.Levels;
    // Ten levels. The last five of them use all four fighters, so from then on no new face may
    // appear.
    const std::size_t firstPass = 2 * templates.size();  // both entries of EnmiesPerLoop
    std::set<const CharacterBase*> seen;
    std::vector<std::string> built;
    std::vector<std::size_t> fighters;
    // Created after the first level was loaded, so its count of loads equals the number of resets.
    PoolWitness witness;
    std::uint64_t levelObjects = 0;
    // Taken with the scene, the pools and the first level already built, so the difference at the
    // end covers the twenty later levels.
    const std::uint64_t createdBefore = scene().ObjectsCreated();

    constexpr int k_Resets = 20;
    for (int reset = 0; reset < k_Resets; ++reset) {
        // Noted before the reset, so the lists cover counters 0 to 19. The level built by the last
        // reset adds to the object count but is not listed.
        built.push_back(flow().CurrentLevelInstance()->Name());
        fighters.push_back(level()->Characters.size());
        for (const auto& fighter : level()->Characters) {
            ASSERT_TRUE(fighter) << "level " << reset;
            EXPECT_EQ(pooled.count(&fighter->gameObject()), 1u) << "level " << reset << ": not from the pools";
            if (static_cast<std::size_t>(reset) < firstPass) {
                seen.insert(fighter.Get());
            } else {
                EXPECT_EQ(seen.count(fighter.Get()), 1u) << "level " << reset << ": a fighter never seen before";
            }
        }
        flow().StartGame();
        m_Runner.RunSeconds(0.25f);
        flow().LevelCompleted();
        m_Runner.Step(3);
        flow().ResetGame();
        // Counted right after the build and before the next step, so that nothing in play can
        // change the hierarchy first.
        levelObjects += static_cast<std::uint64_t>(HierarchySize(flow().CurrentLevelInstance()->transform()));
        m_Runner.Step(1);
    }

    // An exact match: one fighter or helper object created outside the levels would make the
    // difference larger.
    EXPECT_EQ(scene().ObjectsCreated() - createdBefore, levelObjects) << "only the levels were built";
    EXPECT_EQ(witness.Loads, k_Resets);
    EXPECT_EQ(witness.StillOut, std::vector<std::string>{}) << "every fighter is back before the next level";
    for (const auto& copy : pooledRefs) EXPECT_TRUE(copy) << "a pooled fighter was destroyed";
    // The counter started at 0 and each round won once.
    EXPECT_EQ(StorageManager::CurrentLevel(), k_Resets);

    std::vector<std::string> expectedTemplates;
    std::vector<std::size_t> expectedFighters;
    for (int i = 0; i < k_Resets; ++i) {
        // The expected template repeats after the last one: with five templates, level 7 is the
        // one at index 2.
        expectedTemplates.push_back(templates[static_cast<std::size_t>(i) % templates.size()]);
        // The first pass starts with one bot on the first two arenas, then two; later passes three.
        const std::size_t firstPass = i < 2 ? 2u : 3u;
        // With five templates the expected numbers run 2, 2, 3, 3, 3 and then stay at 4, the
        // player included.
        expectedFighters.push_back(static_cast<std::size_t>(i) < templates.size() ? firstPass : 4u);
    }
    EXPECT_EQ(built, expectedTemplates);
    EXPECT_EQ(fighters, expectedFighters);
}

}  // namespace
