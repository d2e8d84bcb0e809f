#include "engine/render/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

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

bool ParticleEffect::IsAlive() const { return m_Playing || (m_HasParticles && m_TimeSinceStop < m_StartLifetime); }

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

void ParticleEffect::Update() {
    // Most effects sit idle between bursts: nothing to count for them.
    if (!m_Playing && !m_HasParticles) return;
    const float delta = m_UseUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (!m_Playing) {
        if (m_HasParticles) m_TimeSinceStop += delta;
        return;
    }
    m_PlaybackTime += delta;
    if (m_PlaybackTime < m_Duration) return;
    if (m_Looping) {
        m_PlaybackTime = std::fmod(m_PlaybackTime, m_Duration);
        return;
    }
    // The overshoot counts as time the last particles have already flown.
    const float overshoot = m_PlaybackTime - m_Duration;
    m_PlaybackTime = m_Duration;
    StopSelf(false);
    m_TimeSinceStop = overshoot;
}

void ParticleEffect::PlaySelf() {
    // Hidden effects do not play, and a playing one carries on where it is.
    if (!IsActiveAndEnabled() || m_Playing) return;
    m_Playing = true;
    m_PlaybackTime = 0.0f;
    m_TimeSinceStop = 0.0f;
    if (m_EmissionCount > 0) m_HasParticles = true;
}

void ParticleEffect::StopSelf(bool clear) {
    if (m_Playing) {
        m_Playing = false;
        m_TimeSinceStop = 0.0f;
    }
    if (clear) ClearSelf();
}

void ParticleEffect::ClearSelf() {
    m_HasParticles = false;
    m_TimeSinceStop = 0.0f;
    // A playing effect emits again from here on.
    if (m_Playing && m_EmissionCount > 0) m_HasParticles = true;
}

}  // namespace engine
