#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr float kTau = 6.2831853f;

// Builds one clip sample by sample from a voice function of time.
class Voice {
public:
    // The buffer starts at zero, so layers can simply be added; 0.25 s at 44100 Hz makes 11025
    // samples.
    Voice(int frequency, float seconds)
        : m_Frequency(frequency), m_Samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency))) {}

    float Time(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(m_Frequency); }
    std::size_t Size() const { return m_Samples.size(); }
    float& operator[](std::size_t i) { return m_Samples[i]; }

    // A tone gliding from `from` to `to` Hz between `start` and `start + length`, with a quick
    // attack and an exponential fall.
    void Tone(float start, float length, float from, float to, float loudness, float decay, bool square = false) {
        float phase = 0.0f;
        for (std::size_t i = First(start); i < Size(); ++i) {
            const float t = Time(i) - start;
            if (t < 0.0f) continue;
            if (t > length) break;
            const float pitch = from + (to - from) * (t / length);
            phase += kTau * pitch / static_cast<float>(m_Frequency);
            float wave = std::sin(phase);
            if (square) wave = wave >= 0.0f ? 0.6f : -0.6f;
            const float envelope = std::min(t / 0.004f, 1.0f) * std::exp(-t * decay);
            m_Samples[i] += wave * envelope * loudness;
        }
    }

    // Filtered noise: a thump's crack.
    void Noise(float start, float length, float loudness, float decay, float smoothing) {
        std::uint32_t state = 0x12345678u;
        float low = 0.0f;
        for (std::size_t i = First(start); i < Size(); ++i) {
            const float t = Time(i) - start;
            if (t < 0.0f) continue;
            if (t > length) break;
            state = state * 1664525u + 1013904223u;
            const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
            low += (white - low) * smoothing;
            m_Samples[i] += low * std::exp(-t * decay) * loudness;
        }
    }

    // A loop's end meets its start: no fade, only kept within -1..1.
    AudioClip FinishLoop(std::string name) {
        for (float& sample : m_Samples) sample = std::tanh(sample);
        return AudioClip(std::move(name), std::move(m_Samples), m_Frequency);
    }

    AudioClip Finish(std::string name) {
        // Fade the tail and keep within -1..1.
        const std::size_t fade = std::min<std::size_t>(Size(), static_cast<std::size_t>(m_Frequency / 100));
        // Runs backwards from the last sample, which becomes exactly 0, over 10 ms (441 samples at
        // 44100 Hz).
        for (std::size_t i = 0; i < fade; ++i) m_Samples[Size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        // Bends loud peaks instead of cutting them flat: 1.1 becomes about 0.8.
        for (float& sample : m_Samples) sample = std::tanh(sample);
        return AudioClip(std::move(name), std::move(m_Samples), m_Frequency);
    }

private:
    // A sample or two early, so that rounding never skips a note's first sample.
    std::size_t First(float start) const {
        const float at = start * static_cast<float>(m_Frequency) - 2.0f;
        return at <= 0.0f ? 0 : static_cast<std::size_t>(at);
    }

    int m_Frequency;
    std::vector<float> m_Samples;
};

}  // namespace

std::vector<AudioClip> SoundSynth::GameSounds(int frequency) {
    std::vector<AudioClip> clips;
    {
        Voice punch(frequency, 0.16f);
        punch.Noise(0.0f, 0.16f, 0.9f, 30.0f, 0.35f);
        punch.Tone(0.0f, 0.14f, 180.0f, 70.0f, 0.8f, 22.0f);
        clips.push_back(punch.Finish("Punch"));
    }
    {
        Voice heavy(frequency, 0.3f);
        heavy.Noise(0.0f, 0.25f, 1.0f, 16.0f, 0.25f);
        heavy.Tone(0.0f, 0.3f, 120.0f, 40.0f, 1.1f, 10.0f);
        clips.push_back(heavy.Finish("PunchHeavy"));
    }
    {
        Voice pickup(frequency, 0.18f);
        pickup.Tone(0.0f, 0.18f, 600.0f, 1400.0f, 0.45f, 9.0f);
        clips.push_back(pickup.Finish("Pickup"));
    }
    {
        Voice knockOut(frequency, 0.6f);
        knockOut.Tone(0.0f, 0.6f, 90.0f, 35.0f, 1.2f, 5.0f);
        knockOut.Noise(0.0f, 0.3f, 0.7f, 12.0f, 0.2f);
        knockOut.Tone(0.05f, 0.4f, 900.0f, 300.0f, 0.25f, 6.0f);
        clips.push_back(knockOut.Finish("KnockOut"));
    }
    {
        Voice win(frequency, 0.9f);
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        // Notes start 0.12 s apart but last 0.5 s, so they overlap; the last ends at 0.86 s,
        // inside the clip.
        for (int i = 0; i < 4; ++i) win.Tone(0.12f * static_cast<float>(i), 0.5f, notes[i], notes[i], 0.35f, 5.0f, true);
        clips.push_back(win.Finish("Win"));
    }
    {
        Voice lose(frequency, 0.9f);
        const float notes[] = {392.0f, 349.23f, 311.13f, 233.08f};
        // Each note sinks by 3% as it sounds, the first from 392 to about 380 Hz.
        for (int i = 0; i < 4; ++i) lose.Tone(0.16f * static_cast<float>(i), 0.4f, notes[i], notes[i] * 0.97f, 0.35f, 5.0f, true);
        clips.push_back(lose.Finish("Lose"));
    }
    {
        Voice coin(frequency, 0.25f);
        coin.Tone(0.0f, 0.08f, 1318.5f, 1318.5f, 0.35f, 20.0f);
        // Starts 0.02 s before the first ping ends, and finishes with the clip.
        coin.Tone(0.06f, 0.19f, 1975.5f, 1975.5f, 0.35f, 12.0f);
        clips.push_back(coin.Finish("Coin"));
    }
    return clips;
}

AudioClip SoundSynth::MusicLoop(int frequency) {
    // Two bars each of C, A minor, F and G at 120 beats a minute: 16 s, then it starts over.
    constexpr float kBeat = 0.5f;
    constexpr int kBars = 8;
    constexpr float kLength = kBars * 4 * kBeat;
    // Root and the chord's three notes, in Hz.
    struct Chord {
        float Root;
        float Notes[3];
    };
    static constexpr Chord kChords[4] = {
        {65.41f, {261.63f, 329.63f, 392.0f}},
        {55.0f, {220.0f, 261.63f, 329.63f}},
        {43.65f, {174.61f, 220.0f, 261.63f}},
        {49.0f, {196.0f, 246.94f, 293.66f}},
    };
    // The arpeggio's walk over the chord's notes, an eighth each (the last index an octave up).
    static constexpr int kWalk[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    Voice music(frequency, kLength);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar / 2];
        const float barStart = static_cast<float>(bar) * 4.0f * kBeat;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = barStart + static_cast<float>(eighth) * kBeat * 0.5f;
            // Bass on every eighth, its octave on the off-beats.
            const float bass = eighth % 2 == 0 ? chord.Root : chord.Root * 2.0f;
            music.Tone(at, kBeat * 0.45f, bass, bass, 0.32f, 7.0f);
            const int step = kWalk[eighth];
            const float note = step < 3 ? chord.Notes[step] : chord.Notes[0] * 2.0f;
            music.Tone(at, kBeat * 0.45f, note, note, 0.09f, 9.0f, true);
            // A hat on the off-beats, a kick on the beats.
            if (eighth % 2 == 1) music.Noise(at, 0.05f, 0.12f, 60.0f, 0.9f);
            else music.Tone(at, 0.12f, 110.0f, 45.0f, 0.45f, 25.0f);
        }
        // A held pad of the chord under the bar, faded in and out within it.
        for (float note : chord.Notes) music.Tone(barStart, 4.0f * kBeat - 0.05f, note * 0.5f, note * 0.5f, 0.05f, 2.0f);
    }
    return music.FinishLoop("Music");
}

}  // namespace engine
