#pragma once

#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTarget.h"

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace platform {

class TweenState;

// Makes the tweens of a scene and runs them in the frame's tween phase (after the updates and
// routines, before LateUpdate): game-time tweens by the scaled frame time, real-time ones
// (SetUpdate(true)) by the unscaled one, Fixed ones per physics step. Tweens made during the
// phase (by callbacks) start moving in the next one; killed ones leave the list after it, so
// callbacks may make and kill tweens freely. Running costs no allocation; only making does.
class TweenManager final : public engine::SceneSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The scene's manager, made and added to the scene's systems on first use.
    static TweenManager& Of(engine::Scene& scene);
    // Drops the scene's manager and its tweens, without callbacks (the scene is closing). Not
    // from inside a tween callback.
    static void Release(engine::Scene& scene);

    // Plain values through a getter and a setter; colours are Vector4s.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Tween To(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
             const engine::Vector2& end, float duration);
    Tween To(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
             const engine::Vector3& end, float duration);
    Tween To(std::function<engine::Vector4()> getter, std::function<void(const engine::Vector4&)> setter,
             const engine::Vector4& end, float duration);
    // A rotation, the shortest way.
    Tween To(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
             const engine::Quaternion& end, float duration);
    // A rotation given in Euler degrees.
    Tween Rotate(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
                 const engine::Vector3& endEuler, float duration, RotateMode mode = RotateMode::Shortest);

    // A hit that springs toward `punch` (an offset), swings back and forth `vibrato` times with
    // shrinking size and settles exactly where it began. Elasticity 0..1: how far it swings
    // behind the start.
    Tween Punch(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                const engine::Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // The same on a rotation; `punch` is in Euler degrees about the own axes.
    Tween PunchRotation(std::function<engine::Quaternion()> getter,
                        std::function<void(const engine::Quaternion&)> setter, const engine::Vector3& punch,
                        float duration, int vibrato = 10, float elasticity = 1.0f);
    // `vibrato` random jolts of up to `strength` per axis, settling exactly where it began.
    // Randomness (0..180 degrees) is how far each jolt turns from straight back along the last.
    Tween Shake(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                const engine::Vector3& strength, float duration, int vibrato = 10, float randomness = 90.0f,
                bool fadeOut = true);
    Tween ShakeRotation(std::function<engine::Quaternion()> getter,
                        std::function<void(const engine::Quaternion&)> setter, const engine::Vector3& strength,
                        float duration, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Calls back after this many seconds; on real time unless told otherwise.
    Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);
    Sequence CreateSequence();

    // Kill every tween of the target, and every sequence with a step on it. With `complete`, each
    // first jumps to its end (completion callbacks run). The number killed.
    int KillTweensOf(const TweenTarget& target, bool complete = false);
    int Kill(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const TweenTarget& target) const;
    // Live tweens at the top level (a sequence counts once, with its steps).
    int ActiveCount() const;

    // Advances the Manual tweens.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    void FixedStep(float stepSeconds) override;
    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    template <typename State, typename... Args>
    std::shared_ptr<State> Make(Args&&... args);
    void Run(UpdateType first, UpdateType second, float deltaTime, float unscaledDeltaTime);
    template <typename Match>
    int KillMatching(Match match, bool complete);
    void RemoveFinished();

    std::vector<std::shared_ptr<TweenState>> m_Tweens;
    std::vector<std::shared_ptr<TweenState>> m_Made;  // since the last run; joins at the next
    bool m_Running = false;
};

}  // namespace platform
