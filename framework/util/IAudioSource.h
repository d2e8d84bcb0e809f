#pragma once

namespace CopperleafSDK {

// A sound source as muting sees it. Scene components that play sound implement it, so that
// Utils can find them in the scene; the engine's audio sources will come in through it.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    virtual bool IsPlaying() const = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool i_Mute) = 0;
};

}  // namespace CopperleafSDK
