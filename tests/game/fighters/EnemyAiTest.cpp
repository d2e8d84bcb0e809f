/*
 * Drives bots through real physics steps, or calls single decisions such as Hunt by hand, and
 * checks the states, timers, moves and swings that follow. The fixture builds floors and fighters
 * and holds the game flow and the current level, whose living fighters are the pool that targets
 * are drawn from. Order matters: exact timers and config first, then the game flow, then boxes and
 * fighters, then the living list, and last the bot's own timers, since activation overwrites them
 * with random values. Tests that call Hunt directly keep the game Idle, so that a physics step
 * adds no thinking of its own.
 */
#include "FighterWorld.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Templates.h"
#include "game/fighters/Enemy.h"
#include "game/level/Level.h"
#include "game/level/LevelTemplateData.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/LevelTemplates.h"
#include "game/scene/Layers.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <utility>

namespace fighter_tests {
namespace {

using CopperleafSDK::eGameState;
using engine::Ref;
namespace math = engine::math;
using State = Enemy::eBehaviourState;

// Table rows print as their names.
template <class Case>
    requires requires(const Case& i_Case) { i_Case.Name; }
// googletest finds this through argument-dependent lookup because the case structs share this
// namespace. The constraint limits it to types with a Name; LookCase has none and keeps the
// default printing.
void PrintTo(const Case& i_Case, std::ostream* i_Out) {
    *i_Out << i_Case.Name;
}

using StateRuns = std::vector<std::pair<State, int>>;

// A bot whose brain the tests can read and set, counting the swings it starts.
class Bot : public Probe<Enemy> {
public:
    using Enemy::m_HuntTime;
    using Enemy::m_RandomDirection;
    using Enemy::m_Target;
    using Enemy::m_TargetPunchCharge;
    using Enemy::m_WonderTime;

    // Both counters follow calls to the virtual methods, not states. Letting go of a charge moves
    // neither of them, even though the bot then shows Punching, so their sum is the number of
    // swings begun.
    int Punches = 0;
    int ChargeStarts = 0;

    // The real method still runs after the count, so states and flags change just as they do for a
    // plain Enemy.
    void Punch() override {
        ++Punches;
        Enemy::Punch();
    }
    void StartChargingPunch() override {
        ++ChargeStarts;
        Enemy::StartChargingPunch();
    }
};

// A fighter without a brain: a target that stays where it is put.
using Dummy = Probe<CharacterBase>;

// Counts physics steps once every fighter has had its own.
class StepCounter : public engine::Component {
public:
    int Steps = 0;
    // Empty outside PhysicsSteps. While it is set it refers to that call's local variables.
    std::function<void()> AfterEachStep;
    int ExecutionOrder() const override { return 1000; }

protected:
    void FixedUpdate() override {
        ++Steps;
        // Calling an empty std::function throws, so frames stepped outside PhysicsSteps depend on
        // this test.
        if (AfterEachStep) AfterEachStep();
    }
};

// Bots on an arena whose boxes sit on the arena layer, as the level builder makes them. Game
// flow, when a test wants it, comes first: its first reset would send fighters made before it
// back to the pools.
class EnemyAiTest : public FighterWorld {
protected:
    // 1/64 s adds up exactly, so a timer of whole steps runs out on a known step.
    static constexpr float k_ExactStep = 1.0f / 64.0f;

    EnemyAiTest() { m_Counter = scene().CreateGameObject("Steps")->AddComponent<StepCounter>(); }
    // The fixed step is static state that outlives the fixture. Without this, a test that called
    // ExactTimers would hand its 1/64 s step on to the next test.
    ~EnemyAiTest() override { engine::Time::SetFixedDeltaTime(k_Step); }

    // Wander for 16 exact steps, hunt for 8.
    void ExactTimers() {
        // 1/64 is a power of two, so its small multiples have exact floats: wandering gets 0.25 s
        // and hunting 0.125 s, and repeated subtraction lands on exactly zero. A step such as 0.02
        // would leave a remainder and could add one more step.
        engine::Time::SetFixedDeltaTime(k_ExactStep);
        config().GamePlay.BotSettings.WonderTime = 16 * k_ExactStep;
        config().GamePlay.BotSettings.HuntTime = 8 * k_ExactStep;
    }

    GameManager& Flow(eGameState i_State = eGameState::Playing) {
        // The manager is made once per test and kept. Later calls just switch the state, so they
        // can follow the making of fighters.
        if (!m_Flow) m_Flow = GameFlow();
        m_Flow->SetGameState(i_State);
        return *m_Flow;
    }

    // The current level, kept inactive so it takes nobody from the pools.
    Level& Living(std::vector<Ref<CharacterBase>> i_Alive) {
        // The first call needs Flow to have run, because the new level is hung on m_Flow. Later
        // calls reuse the level and replace its list.
        if (!m_Level) {
            GameObject* object = scene().CreateGameObject("Level");
            // Switched off before the Level component is added, so that the component starts its
            // life on an inactive object.
            object->SetActive(false);
            m_Level = object->AddComponent<Level>();
            m_Flow->CurrentLevel = m_Level;
        }
        // The list is taken as given, with duplicates, empty references and dead fighters left in;
        // the drawing tests depend on that.
        m_Level->AliveCharacters = std::move(i_Alive);
        return *m_Level;
    }

    GameObject* Box(const Vector3& i_Center, const Vector3& i_Size, const char* i_Tag = "Ground",
                    int i_Layer = Layers::k_Arena) {
        // The tag doubles as the object's name. Tag and layer matter separately to the bot: the
        // layer decides whether its probes see the box, and the tag "Out" marks ground it must not
        // walk over.
        GameObject* box = scene().CreateGameObject(i_Tag);
        box->SetTag(i_Tag);
        box->SetLayer(i_Layer);
        box->transform().SetPosition(i_Center);
        box->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
        return box;
    }

    // A wide floor whose top is at y = 0.
    void Floor() { Box(Vector3(0.0f, -0.5f, 0.0f), Vector3(60.0f, 1.0f, 60.0f)); }

    Bot* MakeBot(const Vector3& i_Position = Vector3(0.0f), const Vector3& i_Facing = engine::kForward) {
        Bot* bot = MakeFighter<Bot>("Bot", i_Position);
        bot->transform().SetForward(i_Facing);
        // A bit mask, not a layer index: the shift sets the one bit that belongs to the arena
        // layer. Boxes on other layers are then invisible to the bot's probes.
        bot->m_GroundLayer = 1 << Layers::k_Arena;
        return bot;
    }

    Dummy* MakeDummy(const Vector3& i_Position) { return MakeFighter<Dummy>("Dummy", i_Position); }

    // Exactly `i_Steps` physics steps; `i_After` runs after each one.
    void PhysicsSteps(int i_Steps, std::function<void()> i_After = {}) {
        int left = i_Steps;
        m_Counter->AfterEachStep = [&] {
            // If the last runner step holds more fixed steps than were asked for, the surplus ones
            // are not reported, so callers see exactly `i_Steps` callbacks.
            if (left <= 0) return;
            --left;
            if (i_After) i_After();
        };
        while (left > 0) m_Runner.Step(1);
        // The hook captures `left` and `i_After` by reference. Leaving it in place would let a
        // later step use variables that are gone.
        m_Counter->AfterEachStep = {};
    }

    // The state is stored before `i_After` runs, so a change made there, such as ending a punch,
    // shows up from the next entry on.
    std::vector<State> Trace(const Bot& i_Bot, int i_Steps, std::function<void()> i_After = {}) {
        std::vector<State> states;
        PhysicsSteps(i_Steps, [&] {
            states.push_back(i_Bot.BehaviourState);
            if (i_After) i_After();
        });
        return states;
    }

    // {Wonder, Wonder, Hunt} gives {{Wonder, 2}, {Hunt, 1}}.
    static StateRuns RunsOf(const std::vector<State>& i_States) {
        StateRuns runs;
        for (State state : i_States) {
            // A new run starts at 0 because the line below counts the current state in either
            // case. Testing for empty first keeps back() from being called on an empty vector.
            if (runs.empty() || runs.back().first != state) runs.emplace_back(state, 0);
            ++runs.back().second;
        }
        return runs;
    }

    // Takes its argument by value, so the caller's vector keeps its height.
    static Vector3 Flat(Vector3 i_Vector) {
        i_Vector.y = 0.0f;
        return i_Vector;
    }

    // Plain pointers to objects made in the scene, cached so that Flow and Living build them once.
    // Both stay null until a test asks for them, and the tests for a missing game flow or level
    // use that.
    GameManager* m_Flow = nullptr;
    Level* m_Level = nullptr;
    StepCounter* m_Counter = nullptr;
};


// ---- when the bot thinks at all ------------------------------------------------------------

struct HaltCase {
    const char* Name;
    eGameState GameState;
    bool KnockedOut;
    bool Dead;
};

class EnemyAiHaltTest : public EnemyAiTest, public testing::WithParamInterface<HaltCase> {};

// The target stands two units straight ahead, so a bot that was thinking would have every reason
// to act. Each case differs from a playing, healthy bot in one respect, which ties the standstill
// to that respect.
TEST_P(EnemyAiHaltTest, TheBotNeitherMovesNorCountsDown) {
    const HaltCase& c = GetParam();
    Flow(c.GameState);
    Floor();
    Bot* bot = MakeBot();
    Dummy* target = MakeDummy(Vector3(0.0f, 0.0f, 2.0f));
    Living({bot, target});
    bot->m_WonderTime = 0.1f;
    bot->m_HuntTime = 0.1f;
    if (c.KnockedOut) bot->m_knockdownTime = 5.0f;
    if (c.Dead) bot->IsDead = true;  // a death reported to the level would end it

    PhysicsSteps(20);

    EXPECT_EQ(bot->BehaviourState, State::Wonder);
    // Compared exactly on purpose: a single subtracted step would already change the value.
    EXPECT_EQ(bot->m_WonderTime, 0.1f);
    EXPECT_EQ(bot->m_HuntTime, 0.1f);
    EXPECT_EQ(bot->CurrentSpeed, 0.0f) << "no movement step";
    // The direction is zero until a wandering step draws one, so zero proves that no such step was
    // taken. Other tests use the same sign to tell walking to a target from wandering.
    EXPECT_TRUE(math::Equal(bot->m_RandomDirection, Vector3(0.0f))) << "no wandering direction drawn";
    EXPECT_LT(math::Angle(bot->transform().Rotation(), math::Identity()), 1e-3f);
    EXPECT_FALSE(AnimatorOf(*bot).GetBool("Run"));
    EXPECT_EQ(bot->Punches + bot->ChargeStarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyAiHaltTest,
                         testing::Values(HaltCase{"Idle", eGameState::Idle, false, false},
                                         HaltCase{"Paused", eGameState::Paused, false, false},
                                         HaltCase{"RevivePossible", eGameState::GamePreOver, false, false},
                                         HaltCase{"GameOver", eGameState::GameOver, false, false},
                                         HaltCase{"Completed", eGameState::Completed, false, false},
                                         HaltCase{"KnockedOut", eGameState::Playing, true, false},
                                         HaltCase{"Dead", eGameState::Playing, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EnemyAiTest, APlayingBotWandersOneWayAndRunsDownItsTimer) {
    config().GamePlay.EnemyMouvement.MouvementSpeed = 3.0f;
    Flow();
    Floor();
    Bot* bot = MakeBot();
    Living({bot, MakeDummy(Vector3(0.0f, 0.0f, 30.0f))});
    bot->m_WonderTime = 1.0f;

    // The first step draws the direction. It is taken apart from the other nine so that the
    // direction can be stored and compared at the end.
    PhysicsSteps(1);
    const Vector3 direction = bot->m_RandomDirection;
    EXPECT_NEAR(math::Magnitude(direction), 1.0f, 1e-5f);
    // The path bends while the bot turns toward its direction: sum it step by step.
    float walked = 0.0f;
    Vector3 last = bot->transform().Position();
    PhysicsSteps(9, [&] {
        walked += math::Magnitude(Flat(bot->transform().Position() - last));
        last = bot->transform().Position();
    });

    EXPECT_EQ(bot->BehaviourState, State::Wonder);
    // Ten steps in all, the first one plus the nine measured ones. The tolerance covers the
    // rounding of ten subtractions.
    EXPECT_NEAR(bot->m_WonderTime, 1.0f - 10 * k_Step, 1e-5f);
    EXPECT_TRUE(math::Equal(bot->m_RandomDirection, direction)) << "a clear way is kept";
    // A move lands in a later step than the one that made it.
    EXPECT_GT(walked, 7 * 3.0f * k_Step - 0.01f);
    EXPECT_LT(walked, 9 * 3.0f * k_Step + 0.01f);
    EXPECT_FLOAT_EQ(bot->CurrentSpeed, 3.0f);
    EXPECT_TRUE(AnimatorOf(*bot).GetBool("Run"));
    EXPECT_FLOAT_EQ(AnimatorOf(*bot).GetFloat("RunSpeed"), 3.0f);
}

// ---- the wander and hunt timers ------------------------------------------------------------

TEST_F(EnemyAiTest, ActivationStartsEachTimerAtARandomPointOfItsPeriod) {
    config().GamePlay.BotSettings.WonderTime = 0.6f;
    config().GamePlay.BotSettings.HuntTime = 0.4f;
    // The lows start above both periods and the highs at zero, so the first draws replace them.
    float wonderLow = 1.0f, wonderHigh = 0.0f, huntLow = 1.0f, huntHigh = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Bot* bot = MakeBot();
        ASSERT_GE(bot->m_WonderTime, 0.0f);
        ASSERT_LE(bot->m_WonderTime, 0.6f);
        ASSERT_GE(bot->m_HuntTime, 0.0f);
        ASSERT_LE(bot->m_HuntTime, 0.4f);
        wonderLow = std::min(wonderLow, bot->m_WonderTime);
        wonderHigh = std::max(wonderHigh, bot->m_WonderTime);
        huntLow = std::min(huntLow, bot->m_HuntTime);
        huntHigh = std::max(huntHigh, bot->m_HuntTime);
    }
    // With even draws between 0 and 0.6, forty of them practically surely spread over more than
    // half the range. A fixed or barely varied start would fail here.
    EXPECT_GT(wonderHigh - wonderLow, 0.3f) << "bots of a level do not change their minds in step";
    EXPECT_GT(huntHigh - huntLow, 0.2f);

    // Each time it leaves the pool.
    Bot* bot = MakeBot();
    const float before = bot->m_WonderTime;
    bot->gameObject().SetActive(false);
    bot->gameObject().SetActive(true);
    // Rests on two random floats being different, which fails only by a rare coincidence.
    EXPECT_NE(bot->m_WonderTime, before);
}

TEST_F(EnemyAiTest, WanderAndHuntTakeTurnsForTheirConfiguredTimes) {
    ExactTimers();
    Flow();
    Floor();
    Bot* bot = MakeBot();
    Living({bot, MakeDummy(Vector3(0.0f, 0.0f, 40.0f))});  // never reached
    // Set after MakeBot, because activation has just filled both timers at random.
    bot->m_WonderTime = 4 * k_ExactStep;
    bot->m_HuntTime = 2 * k_ExactStep;

    const StateRuns runs = RunsOf(Trace(*bot, 60));

    // A switch takes a step of its own: a period of n steps shows as n + 1.
    ASSERT_GE(runs.size(), 6u);
    // The first run is 4, not 5, since the bot begins in Wonder and no switch is part of it. Hunt
    // then shows its switching step plus 2, and the later runs show 16 + 1 and 8 + 1. The six runs
    // take 59 steps, which is why 60 are traced.
    EXPECT_EQ(StateRuns(runs.begin(), runs.begin() + 6),
              (StateRuns{{State::Wonder, 4}, {State::Hunt, 3}, {State::Wonder, 17}, {State::Hunt, 9}, {State::Wonder, 17},
                    {State::Hunt, 9}}));
}

// Reaching the target sets the hunt timer to zero, and the wander that follows a swing does not
// refill it. The next hunt therefore shows just its switching step, and after that the normal
// lengths return.
TEST_F(EnemyAiTest, AHuntEndedInRangeLeavesTheNextHuntASingleStep) {
    ExactTimers();
    config().GamePlay.ChargePunch = false;
    Flow();
    Floor();
    Bot* bot = MakeBot();
    Dummy* target = MakeDummy(Vector3(0.0f, 0.0f, 2.0f));
    Living({bot, target});
    // An empty wander timer makes the very first step switch to hunting, and the bot already faces
    // a target in range.
    bot->m_WonderTime = 0.0f;
    bot->m_HuntTime = 1.0f;

    // The swing starts on the first step; its end event comes at once, and the target walks off.
    const StateRuns runs = RunsOf(Trace(*bot, 60, [&] {
        if (bot->BehaviourState != State::Punching) return;
        bot->PunchEnd();
        target->transform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    }));

    ASSERT_GE(runs.size(), 5u);
    // The first wander is 16 rather than 17 because PunchEnd leaves the punch between two steps,
    // so no step is spent on the switch. The hunt of 1 is the emptied timer; 17 and 9 are full
    // periods again. Together they need 44 of the 60 steps.
    EXPECT_EQ(StateRuns(runs.begin(), runs.begin() + 5),
              (StateRuns{{State::Punching, 1}, {State::Wonder, 16}, {State::Hunt, 1}, {State::Wonder, 17}, {State::Hunt, 9}}));
    EXPECT_EQ(bot->Punches, 1);
}

// ---- choosing whom to hunt -----------------------------------------------------------------

TEST_F(EnemyAiTest, TargetsAreDrawnAmongTheOtherLivingFighters) {
    Flow(eGameState::Idle);
    Bot* bot = MakeBot();
    Dummy* a = MakeDummy(Vector3(5.0f, 0.0f, 0.0f));
    Dummy* b = MakeDummy(Vector3(-5.0f, 0.0f, 0.0f));
    Dummy* down = MakeDummy(Vector3(0.0f, 0.0f, 5.0f));
    down->m_knockdownTime = 3.0f;  // down, but alive: it may be drawn
    Dummy* dead = MakeDummy(Vector3(0.0f, 0.0f, -5.0f));
    dead->Die();
    // The list is awkward on purpose: the bot itself twice, a dead fighter and an empty reference,
    // all of which must be passed over.
    Living({bot, dead, Ref<CharacterBase>(), a, down, b, bot});

    std::map<const CharacterBase*, int> drawn;
    for (int i = 0; i < 300; ++i) {
        bot->GetNewTarget();
        ++drawn[bot->m_Target.Get()];
    }

    // A draw that found nobody would be counted under the null key, so three keys also prove that
    // each draw succeeded. This is checked before the loop below because operator[] adds missing
    // keys.
    EXPECT_EQ(drawn.size(), 3u);
    for (const CharacterBase* fighter : {static_cast<CharacterBase*>(a), static_cast<CharacterBase*>(b),
                                         static_cast<CharacterBase*>(down)}) {
        // An even share is 100 of 300, so 60 leaves wide room for chance and still catches a
        // fighter that is rarely drawn.
        EXPECT_GT(drawn[fighter], 60) << fighter->gameObject().Name();
    }
}

enum class eOldTarget { Standing, KnockedOut, Dead, Destroyed };

struct RetargetCase {
    const char* Name;
    eOldTarget Old;
    bool Kept;
};

class EnemyAiRetargetTest : public EnemyAiTest, public testing::WithParamInterface<RetargetCase> {};

// The living list holds just the bot and `next`, so a redraw has a single possible result. The old
// target is left out of it, which means that keeping it can only come from the bot's own memory. A
// knocked-out target is dropped here although a knocked-out fighter may be drawn as a new one.
TEST_P(EnemyAiRetargetTest, AFallenTargetIsReplacedAtTheNextHuntingStep) {
    const RetargetCase& c = GetParam();
    Flow(eGameState::Idle);
    Floor();
    Bot* bot = MakeBot();
    Dummy* next = MakeDummy(Vector3(0.0f, 0.0f, 20.0f));
    Dummy* old = MakeDummy(Vector3(0.0f, 0.0f, 10.0f));
    Living({bot, next});
    bot->m_Target = old;
    switch (c.Old) {
        case eOldTarget::Standing: break;
        case eOldTarget::KnockedOut: old->m_knockdownTime = 2.0f; break;
        case eOldTarget::Dead: old->Die(); break;
        case eOldTarget::Destroyed:
            scene().Destroy(&old->gameObject());
            // Lets the destruction take effect before the bot looks at its target. The game is
            // Idle, so the bot does not pick a new target during this step.
            m_Runner.Step(1);
            break;
    }

    bot->Hunt();

    // `old` is used only in the case that keeps it, so the destroyed fighter is compared with
    // nothing.
    EXPECT_EQ(bot->m_Target.Get(), c.Kept ? static_cast<CharacterBase*>(old) : static_cast<CharacterBase*>(next));
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyAiRetargetTest,
                         testing::Values(RetargetCase{"Standing", eOldTarget::Standing, true},
                                         RetargetCase{"KnockedOut", eOldTarget::KnockedOut, false},
                                         RetargetCase{"Dead", eOldTarget::Dead, false},
                                         RetargetCase{"Destroyed", eOldTarget::Destroyed, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

enum class eLoneWorld { NoGameFlow, NoLevel, NobodyAlive, OnlyItself, ItselfAndTheDead };

class EnemyAiLoneTest : public EnemyAiTest, public testing::WithParamInterface<eLoneWorld> {};

// Once the drawing went round for ever here.
TEST_P(EnemyAiLoneTest, WithNobodyElseToHuntTheBotWanders) {
    const eLoneWorld world = GetParam();
    // Without this call there is no manager at all, which is a different world from a manager that
    // has no level.
    if (world != eLoneWorld::NoGameFlow) Flow(eGameState::Idle);
    Floor();
    Bot* bot = MakeBot();
    Dummy* dead = MakeDummy(Vector3(0.0f, 0.0f, 3.0f));
    dead->Die();
    switch (world) {
        case eLoneWorld::NoGameFlow:
        case eLoneWorld::NoLevel: break;
        case eLoneWorld::NobodyAlive: Living({}); break;
        case eLoneWorld::OnlyItself: Living({bot}); break;
        // Listing the bot twice makes sure that a list longer than one entry is not taken as proof
        // that somebody else is there.
        case eLoneWorld::ItselfAndTheDead: Living({bot, dead, bot}); break;
    }
    // Starts from a dead target so that the null below shows a target being cleared and not one
    // that was never set.
    bot->m_Target = dead;

    bot->GetNewTarget();
    EXPECT_EQ(bot->m_Target.Get(), nullptr);

    // Put back because the draw above cleared it; Hunt has to find the same way out by itself.
    bot->m_Target = dead;
    bot->Hunt();
    EXPECT_EQ(bot->m_Target.Get(), nullptr);
    EXPECT_FALSE(math::Equal(bot->m_RandomDirection, Vector3(0.0f))) << "a wandering step";
    EXPECT_FLOAT_EQ(bot->CurrentSpeed, config().GamePlay.EnemyMouvement.MouvementSpeed);
    EXPECT_TRUE(AnimatorOf(*bot).GetBool("Run"));
    EXPECT_EQ(bot->Punches + bot->ChargeStarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EnemyAiLoneTest,
                         testing::Values(eLoneWorld::NoGameFlow, eLoneWorld::NoLevel, eLoneWorld::NobodyAlive,
                                         eLoneWorld::OnlyItself, eLoneWorld::ItselfAndTheDead));

TEST_F(EnemyAiTest, ABotLeftAloneInAPlayingLevelKeepsWandering) {
    ExactTimers();
    Flow();
    Floor();
    Bot* bot = MakeBot();
    Living({bot});
    bot->m_WonderTime = 0.0f;
    bot->m_HuntTime = 8 * k_ExactStep;

    const StateRuns runs = RunsOf(Trace(*bot, 40));

    // One switching step plus the 8 steps on the timer: having nobody to hunt does not cut the
    // hunt short.
    EXPECT_EQ(runs.front(), std::make_pair(State::Hunt, 9));
    // Forty steps are 0.625 s, so one unit of net distance means the bot really walked and did not
    // circle or stand.
    EXPECT_GT(math::Magnitude(Flat(bot->transform().Position())), 1.0f);
}

// ---- walking up to the target --------------------------------------------------------------

TEST_F(EnemyAiTest, TheWayToTheTargetIsLevelAndItsDistanceIsNot) {
    Flow(eGameState::Idle);
    Floor();
    Bot* bot = MakeBot(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(math::Equal(bot->m_TargetDirection(), Vector3(0.0f))) << "no target";

    // The offset from the bot is (3, 4, 0). Dropping the height leaves (3, 0, 0), which normalises
    // to (1, 0, 0), while the distance keeps the height and gives the 3-4-5 triangle's 5.
    bot->m_Target = MakeDummy(Vector3(4.0f, 4.0f, 1.0f));
    EXPECT_TRUE(math::Equal(bot->m_TargetDirection(), Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(bot->GetDistanceToTarget(), 5.0f);

    // 5 units away is not closer than ShootDistance 5: the bot walks on.
    Living({bot, bot->m_Target});
    bot->m_HuntTime = 1.0f;
    bot->Hunt();
    EXPECT_TRUE(AnimatorOf(*bot).GetBool("Run"));
    EXPECT_EQ(bot->m_HuntTime, 1.0f) << "only reaching the target cuts the hunt";
}

struct LookCase {
    float Degrees;
    bool Looking;
};

class EnemyAiLookTest : public EnemyAiTest, public testing::WithParamInterface<LookCase> {};

TEST_P(EnemyAiLookTest, FacesTheTargetWithinFiveDegrees) {
    const LookCase& c = GetParam();
    Bot* bot = MakeBot();
    const float radians = c.Degrees * engine::kDeg2Rad;
    // Sine goes to x and cosine to z because the bot faces +z: 0 degrees is straight ahead and
    // positive angles lie to its right. The 4.9 and 5.1 cases sit on either side of the limit.
    bot->m_Target = MakeDummy(Vector3(std::sin(radians), 0.0f, std::cos(radians)) * 3.0f);
    EXPECT_EQ(bot->IsLookingAtTarget(), c.Looking);
}

INSTANTIATE_TEST_SUITE_P(Angles, EnemyAiLookTest,
                         testing::Values(LookCase{0.0f, true}, LookCase{4.9f, true}, LookCase{-4.9f, true},
                                         LookCase{5.1f, false}, LookCase{-30.0f, false}, LookCase{180.0f, false}));

struct ApproachCase {
    const char* Name;
    bool Wall;     // across the way, 1 unit ahead
    bool EdgeOut;  // the floor ends 1.5 units ahead above the "Out" zone
    bool WalksToTarget;
};

class EnemyAiApproachTest : public EnemyAiTest, public testing::WithParamInterface<ApproachCase> {};

TEST_P(EnemyAiApproachTest, AFarTargetIsWalkedToUnlessTheWayIsBlocked) {
    const ApproachCase& c = GetParam();
    Flow(eGameState::Idle);
    if (c.EdgeOut) {
        // Centre -9.25 and width 21.5 make the floor run from x = -20 to x = 1.5, so it ends
        // between the bot and its target.
        Box(Vector3(-9.25f, -0.5f, 0.0f), Vector3(21.5f, 1.0f, 30.0f));
        Box(Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), "Out");
    } else {
        Floor();
    }
    if (c.Wall) Box(Vector3(1.2f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 6.0f), "Tile");
    Bot* bot = MakeBot(Vector3(0.0f), engine::kForward);
    Dummy* target = MakeDummy(Vector3(10.0f, 0.0f, 0.0f));
    Living({bot, target});
    bot->m_Target = target;

    bot->Hunt();

    EXPECT_TRUE(AnimatorOf(*bot).GetBool("Run"));
    EXPECT_FLOAT_EQ(bot->CurrentSpeed, config().GamePlay.EnemyMouvement.MouvementSpeed);
    // The stored direction stays zero when the bot heads straight for its target, because only
    // wandering draws one.
    EXPECT_EQ(math::Equal(bot->m_RandomDirection, Vector3(0.0f)), c.WalksToTarget)
        << "a wandering step draws a direction";
    if (c.WalksToTarget) {
        // The bot starts at exactly 90 degrees to the target, so anything below 89 shows a real
        // turn toward it.
        EXPECT_LT(math::Angle(bot->transform().Forward(), engine::kRight), 89.0f) << "turning toward the target";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyAiApproachTest,
                         testing::Values(ApproachCase{"Clear", false, false, true},
                                         ApproachCase{"Wall", true, false, false},
                                         ApproachCase{"Edge", false, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- punching ------------------------------------------------------------------------------

class EnemyAiSwingTest : public EnemyAiTest, public testing::WithParamInterface<bool> {};

// m_Target is left unset, so Hunt has to draw the target and reach the swing in the same call.
TEST_P(EnemyAiSwingTest, InRangeAndFacingTheBotStandsAndSwingsOnce) {
    const bool charged = GetParam();
    config().GamePlay.ChargePunch = charged;
    Flow(eGameState::Idle);
    Floor();
    Bot* bot = MakeBot();
    Dummy* target = MakeDummy(Vector3(0.0f, 0.0f, 2.0f));
    Living({bot, target});
    bot->BehaviourState = State::Hunt;
    bot->m_HuntTime = 1.0f;
    // Running is switched on first, so that finding it off afterwards is the work of Hunt and not
    // the initial state.
    bot->Animate(eAnimator::Run, true);

    bot->Hunt();

    EXPECT_EQ(bot->BehaviourState, charged ? State::ChargingPunch : State::Punching);
    EXPECT_EQ(bot->ChargeStarts, charged ? 1 : 0);
    EXPECT_EQ(bot->Punches, charged ? 0 : 1);
    EXPECT_EQ(bot->m_HuntTime, 0.0f);
    EXPECT_FALSE(AnimatorOf(*bot).GetBool("Run")) << "it stands to swing";
    EXPECT_EQ(bot->CurrentSpeed, 0.0f);
    if (charged) {
        EXPECT_GE(bot->m_TargetPunchCharge, 0.0f);
        EXPECT_LE(bot->m_TargetPunchCharge, 1.0f);
    }

    // The swing under way is not started again.
    for (int i = 0; i < 3; ++i) bot->Hunt();
    EXPECT_EQ(bot->ChargeStarts + bot->Punches, 1);
}

INSTANTIATE_TEST_SUITE_P(ChargePunch, EnemyAiSwingTest, testing::Bool());

TEST_F(EnemyAiTest, EachChargedSwingDrawsItsOwnReleaseCharge) {
    Bot* bot = MakeBot();
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 40; ++i) {
        bot->StartChargingPunch();
        low = std::min(low, bot->m_TargetPunchCharge);
        high = std::max(high, bot->m_TargetPunchCharge);
        // Ends this charge so that the next pass begins a new swing from rest.
        bot->CancelPunchCharge();
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.5f);
}

struct ReleaseCase {
    const char* Name;
    float Charge;          // the release charge is 0.5
    Vector3 TargetAt;      // the bot stands at the origin facing +z
    State After;
    bool Walks;
};

class EnemyAiReleaseTest : public EnemyAiTest, public testing::WithParamInterface<ReleaseCase> {};

// The charging state is put together by hand instead of through StartChargingPunch, which would
// draw a random release level and raise the counter. That is why both counters must still be zero
// at the end, even when the punch is let go.
TEST_P(EnemyAiReleaseTest, AChargeIsReleasedAtItsDrawnLevelInRangeAndFacing) {
    const ReleaseCase& c = GetParam();
    config().GamePlay.ChargePunch = true;
    Flow(eGameState::Idle);
    Floor();
    Bot* bot = MakeBot();
    Dummy* target = MakeDummy(c.TargetAt);
    Living({bot, target});
    bot->m_Target = target;
    bot->BehaviourState = State::ChargingPunch;
    bot->m_IsPunching = true;
    bot->m_IsChargingPunch = true;
    bot->m_TargetPunchCharge = 0.5f;
    bot->m_PunchCharge = c.Charge;

    bot->Hunt();

    EXPECT_EQ(bot->BehaviourState, c.After);
    EXPECT_EQ(bot->ChargeStarts + bot->Punches, 0);
    EXPECT_EQ(AnimatorOf(*bot).GetBool("Run"), c.Walks);
    EXPECT_EQ(bot->CurrentSpeed > 0.0f, c.Walks);
}

// 0.49 is short of the drawn 0.5, while 0.5 itself is enough. At a full charge the bot still holds
// on while the target is 8 units off, and walks after it. With the target 2 units to its right it
// holds on as well, but stays in place because it is already in range.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyAiReleaseTest,
    testing::Values(ReleaseCase{"NotYet", 0.49f, Vector3(0.0f, 0.0f, 2.0f), State::ChargingPunch, false},
                    ReleaseCase{"Reached", 0.5f, Vector3(0.0f, 0.0f, 2.0f), State::Punching, false},
                    ReleaseCase{"TargetWalkedOff", 1.0f, Vector3(0.0f, 0.0f, 8.0f), State::ChargingPunch, true},
                    ReleaseCase{"FacingAway", 1.0f, Vector3(2.0f, 0.0f, 0.0f), State::ChargingPunch, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The case: close enough, but turned away.
TEST_F(EnemyAiTest, InRangeButFacingAwayTheBotTurnsOnceThenWandersAFullWonderTime) {
    ExactTimers();
    Flow();
    Floor();
    Bot* bot = MakeBot(Vector3(0.0f), engine::kForward);
    Dummy* target = MakeDummy(Vector3(3.0f, 0.0f, 0.0f));  // 90 degrees to the right
    Living({bot, target});
    bot->m_WonderTime = 0.0f;
    bot->m_HuntTime = 1.0f;

    bool first = true;
    float firstTurn = 0.0f;
    Vector3 afterTurn(0.0f);
    int step = 0;
    int swings = 0;
    // Nineteen steps are 1 of hunting, 17 of wandering and the first step of the next hunt.
    const std::vector<State> states = Trace(*bot, 19, [&] {
        // Stops counting after step 18, because on step 19 the bot hunts again and may rightly
        // swing.
        if (++step <= 18) swings = bot->Punches + bot->ChargeStarts;
        if (!first) return;
        first = false;
        firstTurn = 90.0f - math::Angle(bot->transform().Forward(), engine::kRight);
        afterTurn = bot->transform().Position();
    });

    const float rotationSpeed = config().GamePlay.EnemyMouvement.RotationSpeed;
    // One turn step covers the angle to the target plus one degree, times the rotation speed and
    // the step length: 91 / 64, about 1.42 degrees, per unit of rotation speed.
    EXPECT_NEAR(firstTurn, rotationSpeed * (90.0f + 1.0f) * k_ExactStep, 1e-2f) << "one turn step";
    EXPECT_NEAR(math::Magnitude(Flat(afterTurn)), 0.0f, 1e-3f) << "turning in place";
    EXPECT_EQ(swings, 0) << "no swing before the next hunt";
    const StateRuns runs = RunsOf(states);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(StateRuns(runs.begin(), runs.begin() + 2), (StateRuns{{State::Hunt, 1}, {State::Wonder, 17}}));
    // Wandering is random, so the bot may or may not have its target in range by now. Either Hunt
    // or Punching is accepted.
    EXPECT_NE(runs.back().first, State::Wonder) << "hunting again after a full WonderTime";
}

// ShootCooldown is not what spaces the swings: the wander after each one is.
class EnemyAiCooldownTest : public EnemyAiTest, public testing::WithParamInterface<float> {};

// The same steps are expected for cooldowns of 0, 2 and 10 seconds. Swings come 17 steps, about
// 0.27 s, apart, so a cooldown of 2 s that counted would show at once.
TEST_P(EnemyAiCooldownTest, AfterASwingTheBotWandersAFullWonderTimeBeforeTheNext) {
    ExactTimers();
    config().GamePlay.BotSettings.ShootCooldown = GetParam();
    config().GamePlay.ChargePunch = false;
    // It stays where it is, facing its target.
    config().GamePlay.EnemyMouvement.MouvementSpeed = 0.0f;
    // With no turning, the bot still faces its target after wandering, and each hunt can swing on
    // its first step.
    config().GamePlay.EnemyMouvement.RotationSpeed = 0.0f;
    Flow();
    Floor();
    Bot* bot = MakeBot();
    Living({bot, MakeDummy(Vector3(0.0f, 0.0f, 2.0f))});
    bot->m_WonderTime = 0.0f;
    bot->m_HuntTime = 1.0f;

    std::vector<int> swingSteps;
    int step = 0;
    int punches = 0;
    PhysicsSteps(40, [&] {
        ++step;
        if (bot->Punches > punches) swingSteps.push_back(step);
        punches = bot->Punches;
        if (bot->BehaviourState == State::Punching) bot->PunchEnd();  // the swing's end event
    });

    // The first swing comes on step 1 because the wander timer starts empty. Each gap is 16
    // wandering steps plus the step that hunts again, so 1, 18 and 35; the next would be 52, past
    // the 40 steps run.
    EXPECT_EQ(swingSteps, (std::vector<int>{1, 18, 35}));
}

INSTANTIATE_TEST_SUITE_P(ShootCooldown, EnemyAiCooldownTest, testing::Values(0.0f, 2.0f, 10.0f));

// ---- finding a way -------------------------------------------------------------------------

struct BoxSpec {
    Vector3 Center;
    Vector3 Size;
    const char* Tag;
    int Layer;
};

struct WayCase {
    const char* Name;
    std::vector<BoxSpec> Boxes;
    bool Clear;
};

// The top lies at y = 0, level with the feet of a bot made at the origin.
const BoxSpec k_Floor{{0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, "Ground", Layers::k_Arena};
// Ends 1.5 units ahead of the bot (which looks along +x), or 2.5 units ahead.
const BoxSpec k_ShortFloor{{-9.25f, -0.5f, 0.0f}, {21.5f, 1.0f, 30.0f}, "Ground", Layers::k_Arena};
const BoxSpec k_LongerFloor{{-8.75f, -0.5f, 0.0f}, {22.5f, 1.0f, 30.0f}, "Ground", Layers::k_Arena};
// Its top is at y = -7.5, far enough below the floor that only a probe going down past an edge
// meets it.
const BoxSpec k_OutBelow{{0.0f, -8.0f, 0.0f}, {200.0f, 1.0f, 200.0f}, "Out", Layers::k_Arena};

class EnemyAiWayTest : public EnemyAiTest, public testing::WithParamInterface<WayCase> {};

TEST_P(EnemyAiWayTest, TestDirectionLooksForWallsAheadAndTheOutZoneBelowTheWayAhead) {
    for (const BoxSpec& box : GetParam().Boxes) Box(box.Center, box.Size, box.Tag, box.Layer);
    Bot* bot = MakeBot();
    m_Runner.Step(1);
    EXPECT_EQ(bot->TestDirection(engine::kRight), GetParam().Clear);
}

// The walls' near faces at 1.0 and 1.7 units put the reach of the wall probe between the two. The
// kerb ends at a height of 0.5 and passes under it. Floors ending at 1.5 and 2.5 units bracket the
// downward probe in the same way. A gap with nothing below counts as clear: it takes an "Out" box
// to block the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyAiWayTest,
    testing::Values(
        WayCase{"OpenFloor", {k_Floor}, true},
        WayCase{"WallOneUnitAhead", {k_Floor, {{1.2f, 1.0f, 0.0f}, {0.4f, 2.0f, 6.0f}, "Tile", Layers::k_Arena}}, false},
        WayCase{"KerbBelowTheProbe", {k_Floor, {{1.0f, 0.25f, 0.0f}, {0.4f, 0.5f, 6.0f}, "Tile", Layers::k_Arena}}, true},
        WayCase{"WallBeyondReach", {k_Floor, {{1.9f, 1.0f, 0.0f}, {0.4f, 2.0f, 6.0f}, "Tile", Layers::k_Arena}}, true},
        WayCase{"WallOnAnotherLayer", {k_Floor, {{1.2f, 1.0f, 0.0f}, {0.4f, 2.0f, 6.0f}, "Tile", Layers::k_Default}}, true},
        WayCase{"OutZoneBelowTheWayAhead", {k_ShortFloor, k_OutBelow}, false},
        WayCase{"FloorReachesPastTheWayAhead", {k_LongerFloor, k_OutBelow}, true},
        WayCase{"NothingBelowTheWayAhead", {k_ShortFloor}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EnemyAiTest, AWanderingDirectionIsKeptWhileClearAndRedrawnOnceBlocked) {
    Floor();
    Bot* bot = MakeBot();
    m_Runner.Step(1);
    const Vector3 first = bot->GetDirection();
    EXPECT_NEAR(first.y, 0.0f, 1e-6f);
    EXPECT_NEAR(math::Magnitude(first), 1.0f, 1e-5f);
    EXPECT_TRUE(math::Equal(bot->GetDirection(), first));

    // Walled in: every step draws a new direction and hands it out untested.
    for (const Vector3& side : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward}) {
        // Walls left and right come out as 0.4 by 6.4 and those in front and behind as 6.4 by 0.4,
        // so each is thin along its own side and long enough to close the corners. Centred 1.2
        // units out, their inner faces stand 1 unit from the bot.
        const Vector3 across(std::abs(side.z) * 6.0f + 0.4f, 2.0f, std::abs(side.x) * 6.0f + 0.4f);
        Box(side * 1.2f + Vector3(0.0f, 1.0f, 0.0f), across, "Tile");
    }
    m_Runner.Step(1);
    Vector3 previous = first;
    for (int i = 0; i < 3; ++i) {
        const Vector3 next = bot->GetDirection();
        EXPECT_FALSE(math::Equal(next, previous));
        // The direction handed out is also the one remembered, so the next call tests that same
        // direction before it draws another.
        EXPECT_TRUE(math::Equal(bot->m_RandomDirection, next));
        previous = next;
    }
}

TEST_F(EnemyAiTest, RandomDirectionsAreLevelAndPointEveryWay) {
    // Faces a diagonal, so that a draw tied to the bot's own facing would show up as an uneven
    // spread.
    Bot* bot = MakeBot(Vector3(0.0f), Vector3(1.0f, 0.0f, 1.0f));
    int quadrants[4] = {0, 0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        const Vector3 direction = bot->GetRandomDirection();
        ASSERT_NEAR(direction.y, 0.0f, 1e-5f);
        ASSERT_NEAR(math::Magnitude(direction), 1.0f, 1e-5f);
        // Adds 1 for a negative x and 2 for a negative z, which gives one index from 0 to 3 per
        // quadrant; (-0.6, 0, -0.8) lands in 3. An even spread puts about 50 of the 200 in each.
        ++quadrants[(direction.x >= 0.0f ? 0 : 1) + (direction.z >= 0.0f ? 0 : 2)];
    }
    for (int count : quadrants) EXPECT_GT(count, 25);
}

// The turn step swings a bot wide as it turns about: a brisk turn keeps it off the edge.
TEST_F(EnemyAiTest, AWanderingBotStaysOnItsIsland) {
    config().GamePlay.EnemyMouvement.RotationSpeed = 40.0f;
    Flow();
    Box(Vector3(0.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f));
    // The bot's probe needs this box: an edge above nothing reads as clear, and the bot would walk
    // off the island.
    Box(Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), "Out");
    Bot* bot = MakeBot();
    Living({bot});

    float farthest = 0.0f;
    float lowest = 0.0f;
    PhysicsSteps(1500, [&] {
        const Vector3 at = bot->transform().Position();
        // Takes the larger of |x| and |z| because the island is square: its edge is at 4 on either
        // axis, whatever the bot's distance from the centre.
        farthest = std::max({farthest, std::abs(at.x), std::abs(at.z)});
        lowest = std::min(lowest, at.y);
    });

    // Without this lower bound, a bot that stood still in the middle would pass the two checks
    // below.
    EXPECT_GT(farthest, 2.5f) << "it came near the edge";
    EXPECT_LT(farthest, 4.0f);
    EXPECT_GT(lowest, -0.1f) << "and never fell";
}

// Points the assets at the repository's and registers the shipped fighters.
class ShippedFighters {
public:
    // The asset root is set before registering, so that the fighter templates are registered
    // against the repository's own assets folder.
    ShippedFighters() {
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
        FighterTemplates::Register();
    }
};

// The shipped bot on an arena from the level builder: both agree on the arena's layer and tags.
TEST_F(EnemyAiTest, TheShippedBotSeesTheBuiltArenasWallsAndEdges) {
    ShippedFighters fighters;
    LevelTemplateData arena;
    arena.Name = "AiTestArena";
    // Ten units square, so the edge lies 5 units from the middle, well out of the probe's reach at
    // first.
    arena.Ground.push_back({Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f), Vector3(0.0f), "Ground"});
    // The near face is 1 unit to the right of the origin, and the wall covers z from -2 to 2.
    arena.Obstacles.push_back({Vector3(1.5f, 0.75f, 0.0f), Vector3(1.0f, 1.5f, 4.0f), Vector3(0.0f), "Wall"});
    arena.Out = {Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f), Vector3(0.0f), ""};
    LevelTemplates::Register(arena);
    GameObject* level = scene().Instantiate("AiTestArena");
    // Templates live in a shared registry. The name is removed as soon as the instance exists and
    // before the check below, so that even a failed test leaves nothing behind for the others.
    engine::Templates::Remove("AiTestArena");
    ASSERT_NE(level, nullptr);
    GameObject* root = scene().Instantiate(FighterTemplates::k_Enemy);
    ASSERT_NE(root, nullptr);
    auto* bot = root->GetComponent<Enemy>();
    m_Runner.Step(1);

    EXPECT_FALSE(bot->TestDirection(engine::kRight)) << "the wall";
    EXPECT_TRUE(bot->TestDirection(-engine::kForward));
    // One unit from the edge at z = -5 and clear of the wall. The same direction that was open
    // from the middle must now be refused, while the way back stays open.
    root->transform().SetPosition(Vector3(0.0f, 0.0f, -4.0f));
    m_Runner.Step(1);
    EXPECT_FALSE(bot->TestDirection(-engine::kForward)) << "the edge, with the Out zone below";
    EXPECT_TRUE(bot->TestDirection(engine::kForward));
}

}  // namespace
}  // namespace fighter_tests
