#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace engine {

// The desktop's sound output through SDL: mono float samples queued from the main thread, so
// no audio callback runs on another thread.
class SdlAudioDevice final : public AudioDevice {
public:
    // Null, with an error line, when no output can be opened (no sound card, no audio driver).
    static std::unique_ptr<SdlAudioDevice> Open(int frequency = 44100);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Frequency() const override { return m_Frequency; }
    int QueuedSamples() const override;
    void Queue(std::span<const float> samples) override;

private:
    SdlAudioDevice(std::uint32_t device, int frequency) : m_Device(device), m_Frequency(frequency) {}

    std::uint32_t m_Device;
    int m_Frequency;
};

}  // namespace engine
