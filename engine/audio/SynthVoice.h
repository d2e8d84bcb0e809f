#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A clip made in code, so that no audio file ships: tones and noise bursts mixed into a buffer of
// a set length, then finished into a clip kept within -1..1. The same calls give the same samples.
class SynthVoice {
public:
    SynthVoice(int frequency, float seconds);

    std::size_t Size() const { return m_Samples.size(); }
    int Frequency() const { return m_Frequency; }

    // A tone gliding from `from` to `to` Hz between `start` and `start + length` seconds, with a
    // quick attack and an exponential fall (`decay` per second); a square wave when asked.
    void Tone(float start, float length, float from, float to, float loudness, float decay, bool square = false);
    // Low-passed noise (`smoothing` 0..1, 1 unfiltered) falling off by `decay` per second: a thump's
    // crack, a hat.
    void Noise(float start, float length, float loudness, float decay, float smoothing);

    // The tail faded over 10 ms, so that the clip ends without a click. The voice is spent.
    AudioClip Finish(std::string name);
    // No fade: a loop's end meets its start. The voice is spent.
    AudioClip FinishLoop(std::string name);

private:
    float Time(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(m_Frequency); }
    std::size_t First(float start) const;

    int m_Frequency;
    std::vector<float> m_Samples;
};

}  // namespace engine
