/*
 * Renders a sound into a float buffer whose length is fixed at construction. Tone and Noise add to
 * what the buffer already holds, so layers can overlap and sum past 1. Finish or FinishLoop comes
 * last: it squeezes the sum with tanh and moves the buffer into the clip.
 */
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr float kTau = 6.2831853f;
}  // namespace

SynthVoice::SynthVoice(int frequency, float seconds)
    : m_Frequency(frequency), m_Samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency))) {}

void SynthVoice::Tone(float start, float length, float from, float to, float loudness, float decay, bool square) {
    float phase = 0.0f;
    for (std::size_t i = First(start); i < Size(); ++i) {
        const float t = Time(i) - start;
        if (t < 0.0f) continue;
        if (t > length) break;
        const float pitch = from + (to - from) * (t / length);
        // Phase is summed per sample because the pitch moves during a glide; sin(kTau * pitch * t)
        // would sweep too fast.
        phase += kTau * pitch / static_cast<float>(m_Frequency);
        float wave = std::sin(phase);
        if (square) wave = wave >= 0.0f ? 0.6f : -0.6f;
        const float envelope = std::min(t / 0.004f, 1.0f) * std::exp(-t * decay);
        m_Samples[i] += wave * envelope * loudness;
    }
}

void SynthVoice::Noise(float start, float length, float loudness, float decay, float smoothing) {
    std::uint32_t state = 0x12345678u;
    float low = 0.0f;
    for (std::size_t i = First(start); i < Size(); ++i) {
        const float t = Time(i) - start;
        if (t < 0.0f) continue;
        if (t > length) break;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 16777215, become -1 to just under 1.
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
        low += (white - low) * smoothing;
        m_Samples[i] += low * std::exp(-t * decay) * loudness;
    }
}

AudioClip SynthVoice::FinishLoop(std::string name) {
    for (float& sample : m_Samples) sample = std::tanh(sample);
    return AudioClip(std::move(name), std::move(m_Samples), m_Frequency);
}

AudioClip SynthVoice::Finish(std::string name) {
    // Capped at the clip's size, so a very short clip is not indexed before its start.
    const std::size_t fade = std::min<std::size_t>(Size(), static_cast<std::size_t>(m_Frequency / 100));
    for (std::size_t i = 0; i < fade; ++i) m_Samples[Size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    for (float& sample : m_Samples) sample = std::tanh(sample);
    return AudioClip(std::move(name), std::move(m_Samples), m_Frequency);
}

// A sample or two early, so that rounding never skips a note's first sample.
std::size_t SynthVoice::First(float start) const {
    // 0.12 s at 44100 Hz gives about 5290 instead of 5292; the callers skip samples whose time is
    // still negative.
    const float at = start * static_cast<float>(m_Frequency) - 2.0f;
    return at <= 0.0f ? 0 : static_cast<std::size_t>(at);
}

}  // namespace engine
