#pragma once

#include "engine/audio/AudioClip.h"

namespace CopperleafSDK {

// One sound effect: its clip and the volume (0..1) it plays at.
struct SoundData {
    engine::AudioClip AudioClip;
    float Volume = 0.5f;

    template <class V>
    void Visit(V& v) {
        v("AudioClip", AudioClip);
        v("Volume", Volume);
    }
};

}  // namespace CopperleafSDK
