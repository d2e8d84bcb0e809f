#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/JsonBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound by name, with its mono samples when it has any. The game ships no audio files, so
// most clips are names only: they play for no time and make no sound, but a source still
// records that they were played. Copies share the samples.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip() = default;
    explicit AudioClip(std::string name);
    // Samples in -1..1 at `frequency` per second.
    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    const std::string& Name() const { return m_Name; }
    // A clip without a name is no clip at all.
    bool IsNone() const { return m_Name.empty(); }
    int Frequency() const { return m_Frequency; }
    int SampleCount() const;
    float Length() const;
    // The sample at `seconds` from the start; 0 outside the clip.
    float SampleAt(float seconds) const;

private:
    std::string m_Name;
    std::shared_ptr<const std::vector<float>> m_Samples;
    int m_Frequency = kDefaultFrequency;
};

// Stored as its name.
template <>
struct JsonBinding<AudioClip> {
    static constexpr const char* Expected = "a clip name";
    static bool Read(const Json& json, AudioClip& value);
    static Json Write(const AudioClip& value);
};

}  // namespace engine
