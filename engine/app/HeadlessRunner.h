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
    // Steps the whole number of frames nearest to this many seconds (frames of exactly 1/60 s):
    // 0.5 s is 30 frames, 0.01 s is one, 0.005 s is none.
    void RunSeconds(float seconds);
    int Frames() const { return m_Frames; }
    // Ends the run as the application does: shutdown first, then the scene goes.
    void Shutdown();

private:
    std::unique_ptr<Scene> m_Scene;
    int m_Frames = 0;
};

}  // namespace engine
