/*
 * Keeps the voices a source is playing. Play and PlayOneShot add them, the scene's mixer reads
 * them through MixInto and then moves them with Advance, and enabling or disabling the component
 * joins or leaves that mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetVolume(float volume) { m_Volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    // The earlier run is dropped before the clip is checked, so Play without a clip still ends it.
    std::erase_if(m_Voices, [](const AudioVoice& voice) { return !voice.OneShot; });
    if (m_Clip.IsNone()) return;
    m_Voices.push_back({m_Clip, 1.0f, 0.0f, m_Loop, false});
}

void AudioSource::Stop() { m_Voices.clear(); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.IsNone()) return;
    m_Voices.push_back({clip, std::max(volumeScale, 0.0f), 0.0f, false, true});
}

void AudioSource::Advance(float seconds) {
    for (AudioVoice& voice : m_Voices) {
        voice.Position += seconds;
        const float length = voice.Clip.Length();
        // A 1.2 s loop that reaches 1.5 s goes on from 0.3 s. The length check matters because
        // fmod by zero gives NaN.
        if (voice.Loop && length > 0.0f) voice.Position = std::fmod(voice.Position, length);
    }
    // A one-shot without samples has length 0, so it counts as playing until the first Advance.
    std::erase_if(m_Voices, [](const AudioVoice& voice) { return voice.Finished(); });
}

void AudioSource::MixInto(std::span<float> out, int frequency) const {
    if (m_Mute || m_Volume <= 0.0f || frequency <= 0) return;
    const float step = 1.0f / static_cast<float>(frequency);
    for (const AudioVoice& voice : m_Voices) {
        const float length = voice.Clip.Length();
        if (length <= 0.0f) continue;
        const float gain = m_Volume * voice.VolumeScale;
        for (std::size_t i = 0; i < out.size(); ++i) {
            float at = voice.Position + static_cast<float>(i) * step;
            if (voice.Loop) at = std::fmod(at, length);
            else if (at >= length) break;
            // Adds to the buffer instead of assigning, since other voices and sources share it.
            out[i] += voice.Clip.SampleAt(at) * gain;
        }
    }
}

void AudioSource::OnEnable() { AudioMixer::Of(scene()).AddSource(this); }

void AudioSource::OnDisable() {
    Stop();
    // Looks the mixer up without Of, so that disabling a source does not create one.
    if (AudioMixer* mixer = scene().FindOwnedSystem<AudioMixer>()) mixer->RemoveSource(this);
}

}  // namespace engine
