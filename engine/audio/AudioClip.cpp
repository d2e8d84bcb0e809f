/*
 * Looks up a clip's sound by time, and stores a clip in JSON as its name alone, fetching the
 * samples from AudioClipLibrary on reading.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name) : m_Name(std::move(name)) {}

// The frequency is held to at least 1 because Length divides by it.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : m_Name(std::move(name)),
      m_Samples(std::make_shared<const std::vector<float>>(std::move(samples))),
      m_Frequency(std::max(frequency, 1)) {}

int AudioClip::SampleCount() const { return m_Samples ? static_cast<int>(m_Samples->size()) : 0; }

float AudioClip::Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(m_Frequency); }

float AudioClip::SampleAt(float seconds) const {
    if (!m_Samples || seconds < 0.0f) return 0.0f;
    // Takes the sample already begun, without blending: 0.5 s at 44100 Hz is index 22050.
    const auto index = static_cast<std::size_t>(std::floor(seconds * static_cast<float>(m_Frequency)));
    return index < m_Samples->size() ? (*m_Samples)[index] : 0.0f;
}

bool JsonBinding<AudioClip>::Read(const Json& json, AudioClip& value) {
    if (!json.is_string()) return false;
    const std::string name = json.get<std::string>();
    // An unregistered name still reads successfully, as a clip without samples.
    value = AudioClipLibrary::Find(name).value_or(AudioClip(name));
    return true;
}

Json JsonBinding<AudioClip>::Write(const AudioClip& value) { return value.Name(); }

}  // namespace engine
