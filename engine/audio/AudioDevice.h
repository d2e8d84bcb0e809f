#pragma once

#include <span>

namespace engine {

// Where the mixed sound goes: mono float samples in -1..1, queued from the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int Frequency() const = 0;
    // Samples handed over but not yet heard.
    virtual int QueuedSamples() const = 0;
    virtual void Queue(std::span<const float> samples) = 0;
};

}  // namespace engine
