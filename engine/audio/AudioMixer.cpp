/*
 * Turns each frame's real time into sound: AfterUpdate mixes the samples now due into the device,
 * then moves every source on. Sources are held as plain pointers, so each must be removed before
 * it is destroyed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Of(Scene& scene) {
    if (AudioMixer* mixer = scene.FindOwnedSystem<AudioMixer>()) return *mixer;
    return static_cast<AudioMixer&>(scene.AdoptSystem(std::make_unique<AudioMixer>()));
}

void AudioMixer::AddSource(AudioSource* source) {
    if (std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) m_Sources.push_back(source);
}

void AudioMixer::RemoveSource(AudioSource* source) { std::erase(m_Sources, source); }

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
    m_Device = std::move(device);
    m_SampleDebt = 0.0f;
}

void AudioMixer::AfterUpdate(float deltaTime, float unscaledDeltaTime) {
    (void)deltaTime;
    // Mixing comes before advancing because MixInto reads from each voice's current position; the
    // other way round, a new sound would lose its first frame.
    if (m_Device) MixToDevice(unscaledDeltaTime);
    for (AudioSource* source : m_Sources) source->Advance(unscaledDeltaTime);
}

void AudioMixer::MixToDevice(float seconds) {
    const int frequency = m_Device->Frequency();
    m_SampleDebt += seconds * static_cast<float>(frequency);
    int count = static_cast<int>(m_SampleDebt);
    // The fraction carries over to the next frame: 0.016 s at 44100 Hz is 705.6 samples, so 705 go
    // out and about 0.6 stays owed.
    m_SampleDebt -= static_cast<float>(count);
    // A device that fell behind (a stalled frame) drops the surplus rather than lagging on.
    const int room = static_cast<int>(kMaximumLatency * static_cast<float>(frequency)) - m_Device->QueuedSamples();
    // At 44100 Hz the cap is 4410 samples; with 4000 queued, only 410 of 705 are mixed.
    count = std::min(count, std::max(room, 0));
    if (count <= 0) return;
    m_Buffer.assign(static_cast<std::size_t>(count), 0.0f);
    for (const AudioSource* source : m_Sources) source->MixInto(m_Buffer, frequency);
    for (float& sample : m_Buffer) sample = std::clamp(sample, -1.0f, 1.0f);
    m_Device->Queue(m_Buffer);
}

}  // namespace engine
