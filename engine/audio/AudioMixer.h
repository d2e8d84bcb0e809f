#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneSystem.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class Scene;

// Moves the scene's sounds on by real time every frame and, when a device is open, mixes them
// into it. Without a device (headless) it keeps the sources' state only.
class AudioMixer final : public SceneSystem {
public:
    // At most this much sound waits in the device, so that what is heard keeps up with the game.
    static constexpr float kMaximumLatency = 0.1f;

    AudioMixer() = default;
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The scene's mixer, made and added to its systems on first use.
    static AudioMixer& Of(Scene& scene);

    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    const std::vector<AudioSource*>& Sources() const { return m_Sources; }

    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return m_Device.get(); }

    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void MixToDevice(float seconds);

    std::vector<AudioSource*> m_Sources;
    std::unique_ptr<AudioDevice> m_Device;
    std::vector<float> m_Buffer;
    float m_SampleDebt = 0.0f;
};

}  // namespace engine
