/*
 * Resets the global clock, random state and application flags, then owns the scene whose presence
 * means the run is live.
 */
#include "engine/app/RunCore.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

RunCore::RunCore(std::uint64_t seed, bool headless) {
    Time::Reset();
    Random::InitState(seed);
    // Clears the playing flag and the screen's shown flag, so the two setters must follow it.
    Application::ResetForRun();
    Application::SetHeadless(headless);
    Application::SetPlaying(true);
    m_Scene = std::make_unique<Scene>();
    m_Scene->MakeActive();
}

RunCore::~RunCore() { Shutdown(); }

void RunCore::StepFrame() {
    if (!m_Scene) return;
    RunFrame(*m_Scene, Time::kFrameTime);
    ++m_Frames;
}

void RunCore::Shutdown() {
    if (!m_Scene) return;
    Application::BeginShutdown();
    // IsQuitting is already true here, so teardown code run by the scene's destruction can see it.
    m_Scene.reset();
    Application::SetPlaying(false);
}

}  // namespace engine
