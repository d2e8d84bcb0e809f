#pragma once

#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>

namespace engine {

// A world without a window: a fixed frame time of 1/60 s and no sleeping, so a run is a pure
// function of its seed and its input. Tests build a small world on it and step frames.
class HeadlessRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(std::uint64_t seed = 1);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Scene& scene() { return *m_Scene; }
    void Step(int frames = 1);
    // Steps until at least this many seconds of unscaled time have passed.
    void RunSeconds(float seconds);
    int Frames() const { return m_Frames; }
    // Ends the run as the application does: shutdown first, then the scene goes.
    void Shutdown();

private:
    std::unique_ptr<Scene> m_Scene;
    int m_Frames = 0;
};

}  // namespace engine
