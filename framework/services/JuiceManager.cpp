/*
 * Looks up a moment's feedback and hands its parts to the haptic, sound and camera objects, while
 * slow motion runs here as a coroutine. JuiceIt starts that routine, and OnDisable ends it early
 * and restores time.
 */
#include "framework/services/JuiceManager.h"

#include "engine/core/Log.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/services/HapticManager.h"
#include "framework/services/SoundManager.h"

#include <algorithm>

namespace CopperleafSDK {

void JuiceManager::JuiceIt(eJuice i_JuiceEvent) {
    const JuiceData* juice = JuiceItemDefinition.Find(i_JuiceEvent);
    if (!juice) return;
    m_DummyJuice = *juice;
    if (m_DummyJuice.DoHaptics) {
        if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(m_DummyJuice.HapticType, false, true);
    }
    if (m_DummyJuice.DoSound) {
        if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundFX(m_DummyJuice.Sound);
    }
    if (m_DummyJuice.DoShake) {
        if (CameraBehaviour* camera = CameraBehaviour::Instance()) camera->DoShakeRoutine(m_DummyJuice.ShakeData);
    }
    if (m_DummyJuice.DoSlowMo) {
        // Checked before the running slow motion is stopped, so a missing curve leaves that one
        // playing.
        if (m_DummyJuice.SlowMoData.SlowMoCurve.Empty()) {
            engine::Log::Error("[JuiceManager] {} slows time but has no SlowMoCurve; its slow motion is skipped",
                               CopperleafSDK::ToString(i_JuiceEvent));
            return;
        }
        // The running one stops where it is: the new one takes over from the time it left.
        if (m_SlowMoRoutine) StopCoroutine(m_SlowMoRoutine);
        // Assigned after the old routine has stopped and before the new one starts, because
        // SlowMoRoutine reads this member for as long as it runs.
        m_SlowMo = m_DummyJuice.SlowMoData;
        m_SlowMoRoutine = StartCoroutine(SlowMoRoutine());
    }
}

// Later scaling multiplies this stored step, not the current one, so reductions do not pile up
// from frame to frame.
void JuiceManager::OnEnable() { m_NormalFixedTimeStep = engine::Time::FixedDeltaTime(); }

void JuiceManager::OnDisable() {
    // A slow motion cut off by deactivation would otherwise leave the game slowed for good.
    if (m_SlowMoRoutine) {
        StopCoroutine(m_SlowMoRoutine);
        m_SlowMoRoutine = {};
        RestoreNormalTime();
    }
    Singleton::OnDisable();
}

engine::Routine JuiceManager::SlowMoRoutine() {
    if (m_SlowMo.Delay > 0) co_await engine::WaitForSeconds{m_SlowMo.Delay};
    m_SlowMoTime = m_SlowMo.SlowMoDurration;
    while (m_SlowMoTime > 0) {
        // With a length of 0.5 and 0.125 left this is 1 - 0.25 = 0.75. A length of 0 never enters
        // the loop, so there is no division by zero.
        const float elapsed = 1.0f - m_SlowMoTime / m_SlowMo.SlowMoDurration;
        // Steep tangents between keys in range can still overshoot it.
        m_DummyMultiplier = std::clamp(m_SlowMo.SlowMoCurve.Evaluate(elapsed), 0.0f, SlowMoData::k_MaxTimeScale);
        engine::Time::SetTimeScale(m_DummyMultiplier);
        engine::Time::SetFixedDeltaTime(m_NormalFixedTimeStep * m_DummyMultiplier);
        co_await engine::EndOfFrame{};
        // Counted in unscaled time: scaled time would stretch the effect, and a curve value of 0
        // would never let it end.
        m_SlowMoTime -= engine::Time::UnscaledDeltaTime();
    }
    co_await engine::NextFrame{};
    RestoreNormalTime();
    // An empty handle tells JuiceIt and OnDisable that nothing is left to stop.
    m_SlowMoRoutine = {};
}

void JuiceManager::RestoreNormalTime() {
    m_DummyMultiplier = 1;
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(m_NormalFixedTimeStep);
}

}  // namespace CopperleafSDK
