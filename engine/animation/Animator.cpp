/*
 * Plays a controller layer by layer: Update lets each layer take a transition, advance its clip
 * and send the events it passed, and WritePose then blends the layers into one pose. m_Values runs
 * parallel to the controller's parameters and m_Layers to its layers, so both are rebuilt together
 * whenever the controller changes. Callers reach a value by name through FindParameter, while
 * conditions and state speeds use indices the controller already holds. Event handlers run in the
 * middle of the walk and may call back in; m_Generation is how Update notices that its layers were
 * rebuilt.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Raising the generation stops an Update that is on the stack when a handler calls this. A null
// controller is allowed and leaves no values and no layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    ++m_Generation;
    m_Bones.Unbind();
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    m_Values.clear();
    m_Layers.clear();
    if (!m_Controller) return;
    for (const AnimatorParameter& parameter : m_Controller->Parameters()) {
        m_Values.push_back({parameter.DefaultFloat, parameter.DefaultInt, parameter.DefaultBool});
    }
    for (const AnimatorLayer& layer : m_Controller->Layers()) {
        AnimatorLayerPlayback& playback = m_Layers.emplace_back();
        playback.SetWeight(layer.DefaultWeight);
        playback.Enter(layer.DefaultState);
    }
}

// Needs a controller, which both callers check first. A missing bone is only reported: it keeps
// its place in the pose, so the bone indices in the curves still fit.
void Animator::BindBones() {
    for (const std::string& missing : m_Bones.Bind(transform(), m_Controller->BoneNames())) {
        ReportOnce(LogLevel::Warning,
                   fmt::format("Animator on '{}': there is no bone '{}' below it", gameObject().Name(), missing));
    }
}

// Binds again even when already bound, and writes the bind pose here instead of leaving it to
// Update, which a disabled animator does not get.
void Animator::Rebind() {
    ++m_Generation;
    ResetToDefaults();
    if (!m_Controller) return;
    BindBones();
    m_Bones.WriteBindPose();
}

// The whole message is the key: insert gives false when the text is already there. The set is kept
// across controller changes and is mutable so that const getters can report too.
void Animator::ReportOnce(LogLevel level, std::string text) const {
    if (!m_Reported.insert(text).second) return;
    Log::Write(level, text);
}

// `accepted` decides and `wanted` only words the message: GetBool accepts a trigger as well, yet
// its error speaks of a bool. Every failure gives -1, on which setters do nothing and getters
// return false or zero.
int Animator::FindParameter(std::string_view name, std::initializer_list<AnimatorParameterType> accepted,
                            AnimatorParameterType wanted) const {
    if (!m_Controller) {
        ReportOnce(LogLevel::Error, fmt::format("Animator on '{}': there is no controller", gameObject().Name()));
        return -1;
    }
    const int index = m_Controller->FindParameter(name);
    if (index < 0) {
        ReportOnce(LogLevel::Error,
                   fmt::format("Animator on '{}': there is no parameter named '{}'", gameObject().Name(), name));
        return -1;
    }
    const AnimatorParameterType type = m_Controller->Parameters()[index].Type;
    if (std::find(accepted.begin(), accepted.end(), type) == accepted.end()) {
        ReportOnce(LogLevel::Error, fmt::format("Animator on '{}': '{}' is a {} parameter, not a {}",
                                                gameObject().Name(), name, engine::ToString(type), engine::ToString(wanted)));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = FindParameter(name, {AnimatorParameterType::Bool}, AnimatorParameterType::Bool);
    if (index >= 0) m_Values[index].Bool = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = FindParameter(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger},
                                    AnimatorParameterType::Bool);
    return index >= 0 && m_Values[index].Bool;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = FindParameter(name, {AnimatorParameterType::Float}, AnimatorParameterType::Float);
    if (index >= 0) m_Values[index].Float = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name, {AnimatorParameterType::Float}, AnimatorParameterType::Float);
    return index >= 0 ? m_Values[index].Float : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = FindParameter(name, {AnimatorParameterType::Int}, AnimatorParameterType::Int);
    if (index >= 0) m_Values[index].Int = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = FindParameter(name, {AnimatorParameterType::Int}, AnimatorParameterType::Int);
    return index >= 0 ? m_Values[index].Int : 0;
}

// A trigger is kept in the Bool field, so setting it twice before a transition takes it counts
// once.
void Animator::SetTrigger(std::string_view name) {
    const int index = FindParameter(name, {AnimatorParameterType::Trigger}, AnimatorParameterType::Trigger);
    if (index >= 0) m_Values[index].Bool = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = FindParameter(name, {AnimatorParameterType::Trigger}, AnimatorParameterType::Trigger);
    if (index >= 0) m_Values[index].Bool = false;
}

// Reports nothing when the name is missing, so it can be used to ask before setting.
bool Animator::HasParameter(std::string_view name) const {
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}

// Without a controller the layer count is 0, so every index fails here.
bool Animator::CheckLayer(int layer) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    ReportOnce(LogLevel::Error, fmt::format("Animator on '{}': there is no layer {}", gameObject().Name(), layer));
    return false;
}

int Animator::GetLayerIndex(std::string_view name) const { return m_Controller ? m_Controller->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
    if (!CheckLayer(layer)) return 0.0f;
    // The base layer's stored weight is ignored, even when the controller gives it another
    // default.
    return layer == 0 ? 1.0f : m_Layers[layer].Weight();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!CheckLayer(layer) || layer == 0) return;
    m_Layers[layer].SetWeight(std::clamp(weight, 0.0f, 1.0f));
}

bool Animator::IsInState(int layer, std::string_view stateName) const { return CurrentStateName(layer) == stateName; }

std::string Animator::CurrentStateName(int layer) const {
    if (!CheckLayer(layer)) return {};
    // Below 0 when the layer has no state to be in; it must not be used as an index then.
    const int state = m_Layers[layer].State();
    return state < 0 ? std::string() : m_Controller->Layers()[layer].States[state].Name;
}

float Animator::NormalizedTime(int layer) const {
    if (!CheckLayer(layer)) return 0.0f;
    const int state = m_Layers[layer].State();
    return state < 0 ? 0.0f : m_Layers[layer].NormalizedTime(m_Controller->Layers()[layer].States[state]);
}

void Animator::Update() {
    if (!m_Controller) return;
    // An event handler may replace the controller; this one has to outlive the walk over it.
    const std::shared_ptr<const AnimatorController> controller = m_Controller;
    if (!m_Bones.IsBound()) BindBones();
    const std::uint64_t generation = m_Generation;
    const float deltaTime = Time::DeltaTime();
    // Borrowed from the member for its room; a handler that reaches back in gets a list of its own.
    std::vector<const AnimationEvent*> passed = std::move(m_Passed);
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const AnimatorLayer& layer = controller->Layers()[i];
        // There is no state to index, and the lines below rely on one.
        if (layer.States.empty()) continue;
        // Comes before the advance, so a newly entered state already plays in this frame. The
        // state is looked up afterwards because this call may change it.
        TakeTransition(layer, m_Layers[i]);
        const AnimatorState& state = layer.States[m_Layers[i].State()];
        passed.clear();
        m_Layers[i].Advance(state, deltaTime * StateSpeed(state), passed);
        for (const AnimationEvent* animationEvent : passed) {
            // Asked again for each event, since a handler may have set the weight to 0; the
            // layer's remaining events are then dropped.
            if (GetLayerWeight(static_cast<int>(i)) <= 0.0f) break;
            SendEvent(*animationEvent);
            // After a restart m_Layers holds fresh playbacks that this walk must not advance, and
            // a disabled animator must not write bones, so the frame ends here without a pose. The
            // list is handed back first to keep its room.
            if (m_Generation != generation || !IsActiveAndEnabled()) {
                m_Passed = std::move(passed);
                return;
            }
        }
    }
    m_Passed = std::move(passed);
    // Posed once after all layers, so weights that handlers set in this frame already count.
    if (m_PosesHeadless || Screen::Shown()) WritePose();
}

// The first transition that passes wins, in list order, with those from any state tried before the
// state's own.
void Animator::TakeTransition(const AnimatorLayer& layer, AnimatorLayerPlayback& playback) {
    const AnimatorState& state = layer.States[playback.State()];
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : layer.AnyStateTransitions) {
        // Without this, a condition that stays true would enter the same state again every frame
        // and hold its clip at the start.
        if (transition.TargetState == playback.State() && !transition.CanTransitionToSelf) continue;
        if (Passes(transition, playback, state)) {
            chosen = &transition;
            break;
        }
    }
    for (std::size_t i = 0; !chosen && i < state.Transitions.size(); ++i) {
        if (Passes(state.Transitions[i], playback, state)) chosen = &state.Transitions[i];
    }
    if (!chosen) return;
    // Only the chosen transition uses up its triggers. The values are shared by all layers, so a
    // trigger taken by a lower layer is already cleared when a higher one looks at it in the same
    // frame.
    for (const AnimatorCondition& condition : chosen->Conditions) {
        if (m_Controller->Parameters()[condition.Parameter].Type == AnimatorParameterType::Trigger) {
            m_Values[condition.Parameter].Bool = false;
        }
    }
    playback.Enter(chosen->TargetState);
}

// Exit time and conditions must both allow it. With an empty condition list all_of is true, so the
// exit time alone decides, or the transition fires at once if it has none.
bool Animator::Passes(const AnimatorTransition& transition, const AnimatorLayerPlayback& playback,
                      const AnimatorState& state) const {
    if (transition.HasExitTime) {
        const bool loops = state.Loop && state.Length() > 0.0f;
        // A clip that does not loop is tested against 1 at most: an exit time of 1.5 becomes 1
        // there, but stays 1.5 for a looping clip.
        const float exitTime = loops ? transition.ExitTime : std::min(transition.ExitTime, 1.0f);
        if (playback.NormalizedTime(state) < exitTime) return false;
    }
    return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const ParameterValue& value = m_Values[condition.Parameter];
    // Most conditions test a flag: the parameter's type is looked at only by those that compare.
    if (condition.Mode == AnimatorConditionMode::If) return value.Bool;
    if (condition.Mode == AnimatorConditionMode::IfNot) return !value.Bool;
    const AnimatorParameterType type = m_Controller->Parameters()[condition.Parameter].Type;
    // A bool is compared with whether the threshold is nonzero, so false equals 0. Other types
    // compare the Int field with the rounded threshold: 2.6 is tested as 3.
    const auto equals = [&] {
        return type == AnimatorParameterType::Bool ? value.Bool == (condition.Threshold != 0.0f)
                                                   : value.Int == std::lround(condition.Threshold);
    };
    // Double holds every 32-bit int exactly; float would turn 16777217 into 16777216.
    const double number = type == AnimatorParameterType::Int ? static_cast<double>(value.Int) : value.Float;
    switch (condition.Mode) {
        // Both were answered above and are listed only so that the switch names every mode.
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: break;
        case AnimatorConditionMode::Equals: return equals();
        case AnimatorConditionMode::NotEqual: return !equals();
        case AnimatorConditionMode::Greater: return number > condition.Threshold;
        case AnimatorConditionMode::Less: return number < condition.Threshold;
    }
    return false;
}

// A SpeedParameter below 0 means there is none. Otherwise the two multiply: speed 1.5 with a
// parameter at 2 plays at 3.
float Animator::StateSpeed(const AnimatorState& state) const {
    const float multiplier = state.SpeedParameter >= 0 ? m_Values[state.SpeedParameter].Float : 1.0f;
    // Clips do not play backwards: a negative speed holds like 0.
    return std::max(state.Speed * multiplier, 0.0f);
}

void Animator::SendEvent(const AnimationEvent& animationEvent) {
    // A copy: a handler may add components to this object. Borrowed like the passed events.
    std::vector<std::pair<Component*, AnimationEventListener*>> listeners = std::move(m_Listeners);
    // The borrowed list still holds the previous call's entries.
    listeners.clear();
    for (const auto& component : gameObject().Components()) {
        if (auto* listener = dynamic_cast<AnimationEventListener*>(component.get())) {
            listeners.emplace_back(component.get(), listener);
        }
    }
    for (const auto& [component, listener] : listeners) {
        // Checked just before each call, not while collecting, because an earlier handler may have
        // disabled or destroyed this component.
        if (component->IsDestroyed() || !component->Enabled()) continue;
        listener->OnAnimationEvent(animationEvent);
    }
    m_Listeners = std::move(listeners);
}

void Animator::WritePose() {
    // Starting from the bind pose each time returns a bone to rest when no playing clip keys it,
    // and gives a partly weighted layer something to blend from.
    m_Pose = m_Bones.BindPose();
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const float weight = GetLayerWeight(static_cast<int>(i));
        const int stateIndex = m_Layers[i].State();
        if (weight <= 0.0f || stateIndex < 0) continue;
        const AnimatorState& state = m_Controller->Layers()[i].States[stateIndex];
        // A state without a clip leaves the layers below it showing.
        if (!state.Clip) continue;
        const float time = m_Layers[i].ClipTime(state);
        for (const BoneCurve& curve : state.Clip->Curves()) {
            Quaternion& bone = m_Pose[curve.Bone()];
            const Quaternion keyed = curve.Evaluate(time);
            // Each layer blends over the result so far. If the base turns a bone to 40 degrees and
            // a layer of weight 0.5 keys 80 about the same axis, it ends at 60; a weight of 1
            // replaces it outright.
            bone = weight >= 1.0f ? keyed : math::Slerp(bone, keyed, weight);
        }
    }
    m_Bones.Write(m_Pose);
}

}  // namespace engine
