// A 4-fighter level simulated headless, as `brawl sim` plays it: the cost of one frame and of
// one physics step (also with one or two fighters knocked out and flying), how much faster than
// real time a level runs on one core, and how many heap allocations a frame makes once the level
// runs (the goal is none). The frame in which a level
// ends writes its results (analytics, the screens' state); `allocs_in_play_per_iter` leaves those
// frames out.
#include "engine/app/FrameLoop.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/flow/eGameState.h"
#include "framework/input/ScriptedScreenControls.h"
#include "framework/storage/StorageManager.h"
#include "game/fighters/Player.h"
#include "game/fighters/RagdollController.h"
#include "game/input/Autopilot.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"
#include "tests/platform/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using platform_test::AllocationCount;

void ReportAllocations(benchmark::State& state, AllocationCount& allocations) {
    allocations.Pause();
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations.Made()) / static_cast<double>(state.iterations());
}

}  // namespace

namespace {

// A level of the second pass through the templates holds four fighters. The bots fight it out,
// with the player standing still or played by the autopilot, so a level ends after a while: it is
// then built again and started, as `brawl sim` goes on to the next one, and the measurements stop
// meanwhile. A finished level is not what is measured.
class LevelWorld {
public:
    explicit LevelWorld(bool i_Autopilot = false) {
        engine::AssetDatabase::SetRoot(BRAWL_ASSETS_DIR);
        CopperleafSDK::RegisterConfigAssetLoaders();
        CopperleafSDK::StorageManager::SetCurrentLevel(k_Level);
        GameAssets::Load();
        MainScene::Build(runner.scene());
        if (i_Autopilot) {
            engine::Input::Of(runner.scene())
                .AdoptSource(std::make_unique<Autopilot>(runner.scene(),
                                                         std::make_unique<CopperleafSDK::ScriptedScreenControls>()));
        }
        runner.Step(1);
        Start();
    }

    // Builds the level again and starts it once the last one ended.
    void RestartWhenOver(benchmark::State& state, AllocationCount& allocations) {
        if (GameManager::Instance()->GameState() == CopperleafSDK::eGameState::Playing) return;
        state.PauseTiming();
        allocations.Pause();
        CopperleafSDK::StorageManager::SetCurrentLevel(k_Level);
        GameManager::Instance()->ResetGame();
        runner.Step(1);
        Start();
        ++m_Restarts;
        allocations.Resume();
        state.ResumeTiming();
    }

    int Restarts() const { return m_Restarts; }

    engine::HeadlessRunner runner;

private:
    static constexpr int k_Level = 5;

    void Start() {
        GameManager::Instance()->StartGame();
        runner.Step(60);
    }

    int m_Restarts = 0;
};

// Arguments: 0 the player stands still, 1 the autopilot plays it (as `brawl sim --autopilot`).
void BM_LevelFrame(benchmark::State& state) {
    LevelWorld world(state.range(0) != 0);
    AllocationCount allocations;
    int atEnds = 0;
    for (auto _ : state) {
        const int before = allocations.Made();
        world.runner.Step(1);
        if (GameManager::Instance()->GameState() != CopperleafSDK::eGameState::Playing) {
            atEnds += allocations.Made() - before;
        }
        world.RestartWhenOver(state, allocations);
    }
    ReportAllocations(state, allocations);
    state.counters["allocs_in_play_per_iter"] =
        static_cast<double>(allocations.Made() - atEnds) / static_cast<double>(state.iterations());
    const double framesPerSecond = static_cast<double>(state.iterations()) / 60.0;
    state.counters["speedup"] = benchmark::Counter(framesPerSecond, benchmark::Counter::kIsRate);
    state.counters["levels"] = world.Restarts() + 1;
}
BENCHMARK(BM_LevelFrame)->ArgName("autopilot")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The physics step alone, stepped again and again: only what moves by itself costs anything.
void BM_PhysicsStep(benchmark::State& state) {
    LevelWorld world;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world.runner.scene());
    const float step = engine::Time::FixedDeltaTime();
    AllocationCount allocations;
    for (auto _ : state) physics.FixedStep(step);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Times only the physics step of each round; before it, prepare() and the fighters' code and
// animators run, so the bones have moved. The allocations count the whole round.
template <class Prepare>
void TimePhysicsSteps(benchmark::State& state, LevelWorld& world, Prepare prepare) {
    engine::Scene& scene = world.runner.scene();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
    const float step = engine::Time::FixedDeltaTime();
    AllocationCount allocations;
    for (auto _ : state) {
        prepare();
        scene.RunFixedUpdate();
        scene.RunUpdate();
        const auto start = std::chrono::steady_clock::now();
        physics.FixedStep(step);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        world.RestartWhenOver(state, allocations);
    }
    ReportAllocations(state, allocations);
}

// A physics step as a running level has it.
void BM_PhysicsStepInPlay(benchmark::State& state) {
    LevelWorld world;
    TimePhysicsSteps(state, world, [] {});
}
BENCHMARK(BM_PhysicsStepInPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps the first i_Count bots knocked out with their cores in flight: whenever one is up again
// or its core has come to rest, the player (grown bigger) hits it once more with a light push, so
// it hops about the arena instead of leaving it.
class KnockOuts {
public:
    explicit KnockOuts(int i_Count) : m_Count(i_Count) {}

    // The bots' cores in flight or sliding now.
    static int Awake() {
        const Level* level = Level::Current();
        int awake = 0;
        for (std::size_t i = 1; level && i < level->Characters.size(); ++i) {
            const CharacterBase* bot = level->Characters[i].Get();
            const engine::Rigidbody* core = bot ? bot->m_Ragdoll->m_Core.Get() : nullptr;
            if (core && !core->IsKinematic() && !core->IsSleeping()) ++awake;
        }
        return awake;
    }

    void Keep() {
        const Level* level = Level::Current();
        Player* player = level ? level->Player.Get() : nullptr;
        if (!player || player->IsDead) return;
        int kept = 0;
        for (std::size_t i = 1; i < level->Characters.size() && kept < m_Count; ++i) {
            CharacterBase* bot = level->Characters[i].Get();
            if (!bot || bot->IsDead) continue;
            ++kept;
            const engine::Rigidbody* core = bot->m_Ragdoll->m_Core.Get();
            if (bot->IsKnockedOut() && !core->IsSleeping() && !core->IsKinematic()) continue;
            while (player->TotalScale() <= bot->TotalScale() + 0.3f) player->ScaleUp();
            bot->RecieveDamage(0, 0.0f, player, k_Push);
        }
    }

private:
    static constexpr float k_Push = 20.0f;
    int m_Count;
};

// Arguments: how many fighters are down with their cores awake, the player standing still.
void BM_LevelFrameKnockedOut(benchmark::State& state) {
    LevelWorld world;
    KnockOuts knockOuts(static_cast<int>(state.range(0)));
    AllocationCount allocations;
    int atEnds = 0;
    double awake = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        knockOuts.Keep();
        awake += KnockOuts::Awake();
        state.ResumeTiming();
        const int before = allocations.Made();
        world.runner.Step(1);
        if (GameManager::Instance()->GameState() != CopperleafSDK::eGameState::Playing) {
            atEnds += allocations.Made() - before;
        }
        world.RestartWhenOver(state, allocations);
    }
    ReportAllocations(state, allocations);
    state.counters["allocs_in_play_per_iter"] =
        static_cast<double>(allocations.Made() - atEnds) / static_cast<double>(state.iterations());
    state.counters["speedup"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    state.counters["cores_awake"] = awake / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelFrameKnockedOut)->ArgName("down")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One physics step of that level, the only thing timed.
void BM_PhysicsStepKnockedOut(benchmark::State& state) {
    LevelWorld world;
    KnockOuts knockOuts(static_cast<int>(state.range(0)));
    TimePhysicsSteps(state, world, [&] { knockOuts.Keep(); });
}
BENCHMARK(BM_PhysicsStepKnockedOut)->ArgName("down")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
