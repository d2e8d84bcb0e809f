#include "engine/render/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEffect::Play() {
    gameObject().ForEachComponentInChildren<ParticleEffect>([](ParticleEffect& effect) { effect.PlaySelf(); });
}

void ParticleEffect::Stop(bool clear) {
    gameObject().ForEachComponentInChildren<ParticleEffect>([clear](ParticleEffect& effect) { effect.StopSelf(clear); });
}

void ParticleEffect::Clear() {
    gameObject().ForEachComponentInChildren<ParticleEffect>([](ParticleEffect& effect) { effect.ClearSelf(); });
}

bool ParticleEffect::IsAlive() const {
    return IsPlaying() || (m_HasParticles && TimeSinceStop() < m_StartLifetime);
}

double ParticleEffect::Now() const {
    return m_UseUnscaledTime ? engine::Time::FrameUnscaledTime() : engine::Time::FrameGameTime();
}

bool ParticleEffect::EndedByItself() const { return !m_Looping && Now() - m_StartedAt >= m_Duration; }

float ParticleEffect::PlaybackTime() const {
    if (!m_Playing) return m_StoppedPlayback;
    const double elapsed = std::max(Now() - m_StartedAt, 0.0);
    if (m_Looping) return static_cast<float>(std::fmod(elapsed, static_cast<double>(m_Duration)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(m_Duration)));
}

float ParticleEffect::TimeSinceStop() const {
    if (!m_HasParticles || IsPlaying()) return 0.0f;
    // A cycle that ran out stopped at its end: the overshoot is time the last particles have flown.
    const double stoppedAt = m_Playing ? m_StartedAt + static_cast<double>(m_Duration) : m_StoppedAt;
    return static_cast<float>(std::max(Now() - stoppedAt, 0.0));
}

void ParticleEffect::SetUseUnscaledTime(bool unscaled) {
    if (unscaled == m_UseUnscaledTime) return;
    // The spans already run carry over to the other clock.
    const double before = Now();
    m_UseUnscaledTime = unscaled;
    const double shift = Now() - before;
    m_StartedAt += shift;
    m_StoppedAt += shift;
}

void ParticleEffect::SetDuration(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Error("ParticleEffect on '{}': duration {} must be positive", gameObject().Name(), seconds);
        return;
    }
    m_Duration = seconds;
}

void ParticleEffect::SetStartLifetime(float seconds) {
    if (!(seconds >= 0.0f)) {
        Log::Error("ParticleEffect on '{}': start lifetime {} must not be negative", gameObject().Name(), seconds);
        return;
    }
    m_StartLifetime = seconds;
}

void ParticleEffect::SetEmissionCount(int count) {
    if (count < 0) {
        Log::Error("ParticleEffect on '{}': emission count {} must not be negative", gameObject().Name(), count);
        return;
    }
    m_EmissionCount = count;
}

void ParticleEffect::OnEnable() {
    if (m_PlayOnAwake) PlaySelf();
}

// An effect switched off loses its particles, as when its object is hidden.
void ParticleEffect::OnDisable() { StopSelf(true); }

void ParticleEffect::PlaySelf() {
    // Hidden effects do not play, and a playing one carries on where it is.
    if (!IsActiveAndEnabled() || IsPlaying()) return;
    m_Playing = true;
    m_StartedAt = Now();
    if (m_EmissionCount > 0) m_HasParticles = true;
}

void ParticleEffect::StopSelf(bool clear) {
    if (m_Playing) {
        // A cycle that ran out stopped at its end, not now.
        const bool ended = EndedByItself();
        m_StoppedPlayback = PlaybackTime();
        m_StoppedAt = ended ? m_StartedAt + static_cast<double>(m_Duration) : Now();
        m_Playing = false;
    }
    if (clear) ClearSelf();
}

void ParticleEffect::ClearSelf() {
    // A playing effect emits again from here on.
    m_HasParticles = IsPlaying() && m_EmissionCount > 0;
}

}  // namespace engine
