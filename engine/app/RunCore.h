#pragma once

#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>

namespace engine {

// What a run is, whatever drives it: a fresh clock, the random seed, the application's state and
// an active scene; frames of exactly Time::kFrameTime; then the shutdown. The runners only add
// where the frames come from (a loop in a test, the real clock in a window).
class RunCore {
public:
    RunCore(std::uint64_t seed, bool headless);
    ~RunCore();
    RunCore(const RunCore&) = delete;
    RunCore& operator=(const RunCore&) = delete;

    Scene& scene() { return *m_Scene; }
    bool Running() const { return m_Scene != nullptr; }
    void StepFrame();
    int Frames() const { return m_Frames; }
    // Shutdown first, then the scene goes; a second call does nothing.
    void Shutdown();

private:
    std::unique_ptr<Scene> m_Scene;
    int m_Frames = 0;
};

}  // namespace engine
