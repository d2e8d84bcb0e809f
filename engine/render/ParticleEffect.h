#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A burst or stream of particles. Headless it keeps only its clock: whether it plays, how far
// into its cycle it is and whether emitted particles are still in flight; a renderer draws
// simple billboards from that and the start values. Play, Stop and Clear act on the effects
// below too, so a composite effect behaves as one.
//
// It has no per-frame hook: it notes when it started and stopped, and works out the rest from
// the clock when asked, so the dozens of effects that sit idle on every fighter cost a frame
// nothing.
class ParticleEffect : public Component {
public:
    ParticleEffect() = default;

    void Play();
    // Ends emission; with `clear` the particles in flight vanish too.
    void Stop(bool clear = false);
    // Removes the particles in flight; a playing effect keeps playing.
    void Clear();
    bool IsPlaying() const { return m_Playing && !EndedByItself(); }
    // Playing, or stopped with particles still in flight.
    bool IsAlive() const;
    // Seconds into the current cycle.
    float PlaybackTime() const;
    // Seconds since emission ended while particles fly; 0 while playing.
    float TimeSinceStop() const;

    // One cycle's length in seconds; a non-looping effect stops by itself at its end.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds);
    bool Looping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    // Plays whenever the effect becomes active.
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }
    // Unscaled effects keep their pace in slow motion.
    bool UseUnscaledTime() const { return m_UseUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled);

    const Color& StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color) { m_StartColor = color; }
    float StartSize() const { return m_StartSize; }
    void SetStartSize(float size) { m_StartSize = size; }
    float StartSpeed() const { return m_StartSpeed; }
    void SetStartSpeed(float speed) { m_StartSpeed = speed; }
    // How long each particle lives, in seconds.
    float StartLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float seconds);
    // Particles emitted per cycle.
    int EmissionCount() const { return m_EmissionCount; }
    void SetEmissionCount(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeLabel() const override { return "ParticleEffect"; }

private:
    void PlaySelf();
    void StopSelf(bool clear);
    void ClearSelf();
    // Seconds on the clock this effect follows.
    double Now() const;
    // A cycle that is not looped has run out since it started.
    bool EndedByItself() const;

    float m_Duration = 1.0f;
    bool m_Looping = false;
    bool m_PlayOnAwake = true;
    bool m_UseUnscaledTime = false;
    Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_StartSize = 1.0f;
    float m_StartSpeed = 5.0f;
    float m_StartLifetime = 1.0f;
    int m_EmissionCount = 10;

    bool m_Playing = false;  // emitting, unless a cycle that is not looped ran out since
    double m_StartedAt = 0.0;
    // Once stopped: where in its cycle, and when on the clock.
    float m_StoppedPlayback = 0.0f;
    double m_StoppedAt = 0.0;
    bool m_HasParticles = false;
};

}  // namespace engine
