// A 4-fighter level simulated headless, as `brawl sim` plays it: the cost of one frame and of
// one physics step, how much faster than real time a level runs on one core, and how many heap
// allocations a frame makes once the level runs (the goal is none). The frame in which a level
// ends writes its results (analytics, the screens' state); `allocs_in_play_per_iter` leaves those
// frames out.
#include "engine/app/FrameLoop.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/flow/eGameState.h"
#include "framework/input/ScriptedScreenControls.h"
#include "framework/storage/StorageManager.h"
#include "game/input/Autopilot.h"
#include "game/level/GameManager.h"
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

// A physics step as a running level has it: before each one the fighters' code and their animators
// run, so the bones have moved. Only the step is timed; the allocations count the whole round.
void BM_PhysicsStepInPlay(benchmark::State& state) {
    LevelWorld world;
    engine::Scene& scene = world.runner.scene();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
    const float step = engine::Time::FixedDeltaTime();
    AllocationCount allocations;
    for (auto _ : state) {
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
BENCHMARK(BM_PhysicsStepInPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
