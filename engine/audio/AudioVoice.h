#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound under way on a source: the source's own clip, or a one-shot laid over it.
struct AudioVoice {
    AudioClip Clip;
    float VolumeScale = 1.0f;
    float Position = 0.0f;  // seconds into the clip
    bool Loop = false;
    bool OneShot = false;

    bool Finished() const { return !Loop && Position >= Clip.Length(); }
};

}  // namespace engine
