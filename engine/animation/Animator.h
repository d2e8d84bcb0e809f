#pragma once

#include "engine/animation/AnimatorBoneBinding.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimationEventListener;

// Plays an AnimatorController on the bones below its object. Each frame, with the scaled frame
// time (slow motion slows it), every layer takes at most one transition, advances its state's
// clip, sends the events the clip passed to the AnimationEventListener components on this object,
// and then the bones keyed by any clip of the controller are written: the base layer's pose,
// overridden by each higher layer in proportion to its weight.
//
// A disabled animator neither advances nor writes bones; its parameters can still be set. A layer
// of weight 0 keeps running its states but sends no events: what cannot be seen does not act.
// A parameter, layer or bone that does not exist is reported once per animator and name.
class Animator : public Component {
public:
    // After the game's own updates, so that what they set in a frame plays in that frame.
    static constexpr int kExecutionOrder = 1000;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    int ExecutionOrder() const override { return kExecutionOrder; }

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    // Starts over with the new controller's defaults; its bones are found at the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetBool(std::string_view name, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a transition that tests it fires, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1. The base layer (0) always weighs 1; setting it does nothing.
    void SetLayerWeight(int layer, float weight);

    // Whether the bones are posed in a headless run (on by default). Off for a model that only a
    // window shows: its states still run and send their events, only its bones stay as they are.
    bool PosesHeadless() const { return m_PosesHeadless; }
    void SetPosesHeadless(bool poses) { m_PosesHeadless = poses; }

    bool IsInState(int layer, std::string_view stateName) const;
    // Empty for a layer without states.
    std::string CurrentStateName(int layer) const;
    // See AnimatorLayerPlayback::NormalizedTime.
    float NormalizedTime(int layer) const;

    // Back to the controller's starting point: every layer in its default state at time 0 with its
    // default weight, every parameter at its default, and the bones in their bind pose. Works on a
    // disabled animator too.
    void Rebind();

protected:
    void Update() override;

private:
    struct ParameterValue {
        float Float = 0.0f;
        int Int = 0;
        bool Bool = false;
    };

    void ResetToDefaults();
    void BindBones();
    // The parameter's index when it exists and is one of `accepted`; otherwise reports and gives -1.
    int FindParameter(std::string_view name, std::initializer_list<AnimatorParameterType> accepted,
                      AnimatorParameterType wanted) const;
    bool CheckLayer(int layer) const;
    void TakeTransition(const AnimatorLayer& layer, AnimatorLayerPlayback& playback);
    bool Passes(const AnimatorTransition& transition, const AnimatorLayerPlayback& playback,
                const AnimatorState& state) const;
    bool Holds(const AnimatorCondition& condition) const;
    float StateSpeed(const AnimatorState& state) const;
    void SendEvent(const AnimationEvent& animationEvent);
    void WritePose();
    void ReportOnce(LogLevel level, std::string text) const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<ParameterValue> m_Values;
    std::vector<AnimatorLayerPlayback> m_Layers;
    AnimatorBoneBinding m_Bones;
    std::vector<Quaternion> m_Pose;
    // Scratch lists kept for their room, so that a frame allocates nothing.
    std::vector<const AnimationEvent*> m_Passed;
    std::vector<std::pair<Component*, AnimationEventListener*>> m_Listeners;
    // Goes up at every rebind or controller change, so an update that an event handler restarted
    // stops instead of carrying on with stale state.
    std::uint64_t m_Generation = 0;
    mutable std::set<std::string, std::less<>> m_Reported;
    bool m_PosesHeadless = true;
};

}  // namespace engine
