#pragma once

#include "engine/app/RunCore.h"
#include "engine/core/Scene.h"

#include <cstdint>

namespace engine {

// A world without a window: frames of Time::kFrameTime one after another, no clock and no
// sleeping, so a run is a pure function of its seed and its input. Tests build a small world on
// it and step frames.
class HeadlessRunner {
public:
    explicit HeadlessRunner(std::uint64_t seed = 1) : m_Core(seed, true) {}
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Scene& scene() { return m_Core.scene(); }
    void Step(int frames = 1);
    // Steps the whole number of frames nearest to this many seconds (frames of exactly 1/60 s):
    // 0.5 s is 30 frames, 0.01 s is one, 0.005 s is none.
    void RunSeconds(float seconds);
    int Frames() const { return m_Core.Frames(); }
    // Ends the run as the application does: shutdown first, then the scene goes.
    void Shutdown() { m_Core.Shutdown(); }

private:
    RunCore m_Core;
};

}  // namespace engine
