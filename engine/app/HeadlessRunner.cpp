/*
 * Resets the process-wide clock, random state and application flags, then advances a fresh scene
 * by a constant frame time; two runners alive at once would share that state.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

HeadlessRunner::HeadlessRunner(std::uint64_t seed) {
    Time::Reset();
    Random::InitState(seed);
    Application::ResetForRun();
    Application::SetHeadless(true);
    Application::SetPlaying(true);
    m_Scene = std::make_unique<Scene>();
    m_Scene->MakeActive();
}

HeadlessRunner::~HeadlessRunner() { Shutdown(); }

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame(*m_Scene, kFrameTime);
        ++m_Frames;
    }
}

void HeadlessRunner::RunSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / kFrameTime + 0.5f);
    Step(frames);
}

void HeadlessRunner::Shutdown() {
    // The destructor comes here too, so after an explicit Shutdown there must be nothing left to
    // do. OnQuitting handlers run while the scene still exists.
    if (!m_Scene) return;
    Application::BeginShutdown();
    m_Scene.reset();
    Application::SetPlaying(false);
}

}  // namespace engine
