/*
 * Steps the core frame by frame, by count or by seconds.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/core/Time.h"

namespace engine {

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Core.StepFrame();
}

void HeadlessRunner::RunSeconds(float seconds) {
    // Adding 0.5 makes the truncating cast round to nearest: 0.02 s gives 1.7, so 1 frame.
    const int frames = static_cast<int>(seconds / Time::kFrameTime + 0.5f);
    Step(frames);
}

}  // namespace engine
