// A 4-fighter level simulated headless, as `brawl sim` plays it: the cost of one frame and of
// one physics step, and how much faster than real time a level runs on one core.
#include "engine/app/FrameLoop.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/storage/StorageManager.h"
#include "game/level/GameManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/MainScene.h"

#include <benchmark/benchmark.h>

namespace {

// A level of the second pass through the templates holds four fighters.
class LevelWorld {
public:
    LevelWorld() {
        engine::AssetDatabase::SetRoot(BRAWL_ASSETS_DIR);
        CopperleafSDK::RegisterConfigAssetLoaders();
        CopperleafSDK::StorageManager::SetCurrentLevel(5);
        GameAssets::Load();
        MainScene::Build(runner.scene());
        runner.Step(1);
        GameManager::Instance()->StartGame();
        runner.Step(60);
    }
    engine::HeadlessRunner runner;
};

void BM_LevelFrame(benchmark::State& state) {
    LevelWorld world;
    for (auto _ : state) world.runner.Step(1);
    const double framesPerSecond = static_cast<double>(state.iterations()) / 60.0;
    state.counters["speedup"] = benchmark::Counter(framesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    LevelWorld world;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world.runner.scene());
    const float step = engine::Time::FixedDeltaTime();
    for (auto _ : state) physics.FixedStep(step);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
