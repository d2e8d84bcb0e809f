/*
 * Owns a scene's tweens and advances them by update type. New tweens wait in m_Made until Run
 * moves them into m_Tweens, ticks the matching ones and then drops the killed and nested ones.
 * Handles hold weak references, so these lists and the sequences are what keeps a tween alive. Run
 * is reached through FixedStep, AfterUpdate and ManualUpdate, and refuses to be entered again from
 * a callback.
 */
#include "platform/tween/TweenManager.h"

#include "platform/tween/OffsetTweenState.h"
#include "platform/tween/PunchPath.h"
#include "platform/tween/RotationTweenState.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TimerTweenState.h"
#include "platform/tween/TweenMemory.h"
#include "platform/tween/ValueTweenState.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace platform {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(engine::Scene& scene) {
    if (TweenManager* manager = scene.FindOwnedSystem<TweenManager>()) return *manager;
    // The cast relies on AdoptSystem returning the very system it was given.
    return static_cast<TweenManager&>(scene.AdoptSystem(std::make_unique<TweenManager>()));
}

// Looks the manager up directly instead of through Of, which would make one just to drop it.
void TweenManager::Release(engine::Scene& scene) {
    if (TweenManager* manager = scene.FindOwnedSystem<TweenManager>()) scene.DropSystem(manager);
}

template <typename State, typename... Args>
std::shared_ptr<State> TweenManager::Make(Args&&... args) {
    auto state = MakeTweenShared<State>(std::forward<Args>(args)...);
    // Goes to m_Made and not m_Tweens, because a callback may call this while Run walks m_Tweens.
    m_Made.push_back(state);
    return state;
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Tween(Make<ValueTweenState<float>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& end,
                       float duration) {
    return Tween(Make<ValueTweenState<Vector2>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& end,
                       float duration) {
    return Tween(Make<ValueTweenState<Vector3>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter, const Vector4& end,
                       float duration) {
    return Tween(Make<ValueTweenState<Vector4>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                       const Quaternion& end, float duration) {
    // Rotations need their own state type; the other overloads share the ValueTweenState template.
    return Tween(Make<RotationTweenState>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::Rotate(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                           const Vector3& endEuler, float duration, RotateMode mode) {
    return Tween(Make<RotationTweenState>(std::move(getter), std::move(setter), endEuler, duration, mode));
}

Tween TweenManager::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Tween(Make<OffsetTweenState>(std::move(getter), std::move(setter),
                                        MakeTweenShared<PunchPath>(punch, vibrato, elasticity), duration));
}

Tween TweenManager::PunchRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                                  const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Tween(Make<OffsetTweenState>(std::move(getter), std::move(setter),
                                        MakeTweenShared<PunchPath>(punch, vibrato, elasticity), duration));
}

Tween TweenManager::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return Tween(Make<OffsetTweenState>(std::move(getter), std::move(setter),
                                        MakeTweenShared<ShakePath>(strength, vibrato, randomness, fadeOut), duration));
}

Tween TweenManager::ShakeRotation(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                                  const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return Tween(Make<OffsetTweenState>(std::move(getter), std::move(setter),
                                        MakeTweenShared<ShakePath>(strength, vibrato, randomness, fadeOut), duration));
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto state = Make<TimerTweenState>(seconds);
    // The callback is the timer's completion callback, so killing the timer with complete set runs
    // it early, while a plain kill drops it. Zero or negative seconds give a timer of no length.
    state->SetOnComplete(std::move(callback));
    state->SetUpdate(UpdateType::Normal, ignoreTimeScale);
    return Tween(state);
}

Sequence TweenManager::CreateSequence() { return Sequence(Make<SequenceState>()); }

template <typename Match>
int TweenManager::KillMatching(Match match, bool complete) {
    int killed = 0;
    // Only the tweens there before the first kill: one that a completion callback makes now is
    // not caught by the kill that caused it.
    for (auto* list : {&m_Tweens, &m_Made}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count && i < list->size(); ++i) {
            // Copies the pointer, because a completion callback can make tweens and so reallocate
            // the list while this one is still in use.
            const std::shared_ptr<TweenState> tween = (*list)[i];
            // Nested tweens are passed over since their sequence answers for them in UsesTarget
            // and UsesId; it is killed as a whole and counts once.
            if (tween->IsKilled() || tween->IsNested() || !match(*tween)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillTweensOf(const TweenTarget& target, bool complete) {
    if (!target.IsSet()) return 0;
    return KillMatching([&](const TweenState& t) { return t.UsesTarget(target); }, complete);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Two unset ids compare equal, so without this check a default id could match tweens that were
    // given none.
    if (!id.IsSet()) return 0;
    return KillMatching([&](const TweenState& t) { return t.UsesId(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenState&) { return true; }, complete);
}

// Searches both lists, so a tween counts from the moment it is made. Killed ones can stay listed
// until the next run ends and are skipped; one that completed without auto-kill still counts.
bool TweenManager::IsTweening(const TweenTarget& target) const {
    if (!target.IsSet()) return false;
    for (const auto* list : {&m_Tweens, &m_Made}) {
        for (const auto& tween : *list) {
            if (!tween->IsKilled() && !tween->IsNested() && tween->UsesTarget(target)) return true;
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&m_Tweens, &m_Made}) {
        for (const auto& tween : *list) {
            if (!tween->IsKilled() && !tween->IsNested()) ++count;
        }
    }
    return count;
}

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Run(UpdateType::Manual, UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void TweenManager::FixedStep(float stepSeconds) {
    const float scale = engine::Time::TimeScale();
    // Recovers real time from the step: 0.02 s at a time scale of 0.5 is 0.04 s unscaled. A scale
    // of zero would divide by zero, so the step is used as it is.
    Run(UpdateType::Fixed, UpdateType::Fixed, stepSeconds, scale > 0.0f ? stepSeconds / scale : stepSeconds);
}

void TweenManager::AfterUpdate(float deltaTime, float unscaledDeltaTime) {
    // Normal tweens all move before the first Late one, so Late tweens can read what the others
    // wrote in this frame.
    Run(UpdateType::Normal, UpdateType::Late, deltaTime, unscaledDeltaTime);
}

void TweenManager::Run(UpdateType first, UpdateType second, float deltaTime, float unscaledDeltaTime) {
    // A nested run would append to m_Tweens and erase from it under the outer walk, breaking its
    // indices and references.
    if (m_Running) {
        engine::Log::Warning("[Tween] Tweens cannot be advanced from inside a tween callback");
        return;
    }
    m_Running = true;
    m_Tweens.insert(m_Tweens.end(), m_Made.begin(), m_Made.end());
    m_Made.clear();
    // Callbacks only add to m_Made and mark kills, so this list keeps its shape during the walk.
    const std::size_t count = m_Tweens.size();
    for (const UpdateType pass : {first, second}) {
        for (std::size_t i = 0; i < count; ++i) {
            TweenState& tween = *m_Tweens[i];
            // A nested tween can still be listed if it joined a sequence after it was made;
            // ticking it here would advance it twice.
            if (tween.IsKilled() || tween.IsNested() || tween.GetUpdateType() != pass) continue;
            tween.Tick(tween.IgnoresTimeScale() ? unscaledDeltaTime : deltaTime);
            // Kill(false) is enough, as the tween has already reached its end. Without auto-kill
            // it stays listed and can be used again through its handle.
            if (!tween.IsKilled() && tween.IsComplete() && tween.AutoKills()) tween.Kill(false);
        }
        // Fixed and Manual runs pass the same type twice; a second pass would tick their tweens
        // again.
        if (first == second) break;
    }
    m_Running = false;
    RemoveFinished();
}

// Erasing a nested tween here does not destroy it, because the step in its sequence holds a shared
// pointer too. remove_if keeps the rest in the order they were made.
void TweenManager::RemoveFinished() {
    const auto gone = [](const std::shared_ptr<TweenState>& t) { return t->IsKilled() || t->IsNested(); };
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(), gone), m_Tweens.end());
}

}  // namespace platform
