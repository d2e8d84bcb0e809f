#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

#include <span>
#include <vector>

namespace engine {

// Plays sounds from its object: its own clip (Play, Stop) and one-shots that overlap whatever
// is playing. Sound runs on real time, so slow motion does not stretch it. Headless nothing is
// heard, but every voice is kept and advanced, so what plays can be asked.
class AudioSource : public Component {
public:
    AudioSource() = default;

    const AudioClip& Clip() const { return m_Clip; }
    void SetClip(AudioClip clip) { m_Clip = std::move(clip); }
    // 0..1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // A muted source keeps playing, silently.
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    // Starts the source's clip from the beginning, replacing its previous run (one-shots go on).
    // Without a clip nothing starts.
    void Play();
    // Ends every voice: the clip and the one-shots.
    void Stop();
    // Lays `clip` over what plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    // Any voice under way.
    bool IsPlaying() const { return !m_Voices.empty(); }
    const std::vector<AudioVoice>& Voices() const { return m_Voices; }

    // The mixer's side: moves every voice on and drops the finished ones.
    void Advance(float seconds);
    // Adds this source's sound, starting now, to `out` at `frequency` samples per second.
    void MixInto(std::span<float> out, int frequency) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip m_Clip;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    bool m_Loop = false;
    std::vector<AudioVoice> m_Voices;
};

}  // namespace engine
