/*
 * Plays a pattern as game pad rumble. Haptic looks up the pulses, picks the connected pads, stops
 * the pattern still being timed and sends the first pulse at once; a coroutine on the supplied
 * component sends the rest. That coroutine's handle sits in one process-wide slot, so a new
 * pattern replaces the old one even when another component started it.
 */
#include "platform/haptics/Haptics.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "platform/haptics/HapticPatterns.h"

#include <array>

namespace platform {
namespace {

using PadSet = std::array<bool, engine::Input::kPadCount>;

// The routine timing the later buzzes of the last pattern, so that a new pattern replaces it.
struct TimedPattern {
    engine::Ref<engine::Component> Owner;
    engine::RoutineHandle Handle;
};

TimedPattern& Running() {
    static TimedPattern running;
    return running;
}

void StopRunningPattern() {
    TimedPattern& running = Running();
    // The owner is checked first because the component may be gone by the time the next pattern
    // starts.
    if (engine::Component* owner = running.Owner.Get()) owner->StopCoroutine(running.Handle);
    running = {};
}

// The connected pads among those asked for.
PadSet ConnectedPads(const engine::Input& input, int controllerId) {
    PadSet pads{};
    for (int pad = 1; pad <= engine::Input::kPadCount; ++pad) {
        const bool asked = controllerId == Haptics::kAllControllers || controllerId == pad;
        pads[static_cast<std::size_t>(pad - 1)] = asked && input.IsPadConnected(pad);
    }
    return pads;
}

// Reads two slots by hand, so it has to change together with Input::kPadCount.
bool Any(const PadSet& pads) { return pads[0] || pads[1]; }

void Rumble(engine::Input& input, const PadSet& pads, const HapticPulse& pulse) {
    for (int pad = 1; pad <= engine::Input::kPadCount; ++pad) {
        if (pads[static_cast<std::size_t>(pad - 1)]) input.SetPadRumble(pad, pulse.Strength, pulse.Seconds);
    }
}

// `pads` is copied into the coroutine because the caller's set is gone when it resumes; `pulses`
// can stay a view since it points at static tables.
engine::Routine PlayLaterPulses(engine::Component& owner, PadSet pads, std::span<const HapticPulse> pulses) {
    for (std::size_t i = 1; i < pulses.size(); ++i) {
        // The wait covers the previous buzz and its rest: Failure's second and third buzzes fall
        // due 0.14 and 0.28 seconds after the first.
        co_await engine::WaitForSecondsRealtime{pulses[i - 1].Seconds + pulses[i - 1].PauseAfter};
        Rumble(engine::Input::Of(owner.scene()), pads, pulses[i]);
    }
}

}  // namespace

void Haptics::Haptic(HapticTypes i_Type, bool i_DefaultToRegularVibrate, bool i_AlsoRumble,
                     engine::Component* i_CoroutineSupport, int i_ControllerId) {
    (void)i_DefaultToRegularVibrate;
    const std::span<const HapticPulse> pulses = HapticPatterns::Of(i_Type);
    if (pulses.empty()) return;
    engine::Scene* scene = i_CoroutineSupport ? &i_CoroutineSupport->scene() : engine::Scene::Active();
    engine::Input* input = scene ? &engine::Input::Of(*scene) : nullptr;
    const PadSet pads = i_AlsoRumble && input ? ConnectedPads(*input, i_ControllerId) : PadSet{};
    // Leaving here, before the stop below, lets a pattern already being timed play on.
    if (!Any(pads)) {
        engine::Log::Info("[Haptics] {}: no game pad to rumble", ToString(i_Type));
        return;
    }
    StopRunningPattern();
    // `input` cannot be null here: without it no pad would have been marked.
    Rumble(*input, pads, pulses.front());
    if (pulses.size() > 1 && i_CoroutineSupport && i_CoroutineSupport->IsActiveAndEnabled()) {
        Running() = {i_CoroutineSupport, i_CoroutineSupport->StartCoroutine(PlayLaterPulses(*i_CoroutineSupport, pads, pulses))};
    }
}

}  // namespace platform
