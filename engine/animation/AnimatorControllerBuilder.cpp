/*
 * Builds a runtime controller by reading the JSON into plain records and then replacing names with
 * indexes or shared clips. Build runs its steps in a fixed order: parameters and clips come before
 * layers, because states and conditions look them up by name. m_Controller and m_Clips carry
 * results from one step to the next. The steps also extend a field path, such as
 * Layers[0].States[2].Clip, that ends up in the messages. A bad piece is reported, then dropped or
 * given a fallback, and the rest is still built.
 */
#include "engine/animation/AnimatorControllerBuilder.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An empty path gives the bare name, so a top-level field gets no leading dot; "Layers[0]" and
// "States" give "Layers[0].States".
std::string Field(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Element(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

// Int accepts whatever is not If or IfNot, so a mode added to the enum later would pass for Int
// unless it is excluded here. The other types list what they accept.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::If;
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot ||
                   mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    // Reached only by a type value outside the four enumerators; such a value fits no mode.
    return false;
}

}  // namespace

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string source) : m_Source(std::move(source)) {}

std::string AnimatorControllerBuilder::Where(const std::string& path) const {
    return path.empty() ? m_Source : m_Source + ": " + path;
}

// Defined in this source file, so only code here can instantiate it. The message is formatted
// before it is joined to the location, so braces inside a name from the file are not read as
// placeholders.
template <typename... Args>
void AnimatorControllerBuilder::Error(const std::string& path, fmt::format_string<Args...> format, Args&&... args) {
    AssetReport::Error("{}: {}", Where(path), fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void AnimatorControllerBuilder::Warning(const std::string& path, fmt::format_string<Args...> format, Args&&... args) {
    AssetReport::Warning("{}: {}", Where(path), fmt::format(format, std::forward<Args>(args)...));
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build(const Json& json) {
    AnimatorControllerRecord record;
    JsonReader reader(m_Source);
    reader.Read(json, record);
    // Checked before anything is built, because the first layer is accessed without a further test
    // below.
    if (record.Layers.empty()) {
        Error("", "there are no layers");
        return nullptr;
    }
    m_Controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    m_Controller->m_Name = m_Source;
    // Both must be complete before the first BuildLayer: a state or condition that names a
    // parameter or clip not yet added would be reported as an unknown name.
    BuildParameters(record.Parameters);
    BuildClips(record.Clips);
    for (std::size_t i = 0; i < record.Layers.size(); ++i) {
        m_Controller->m_Layers.push_back(BuildLayer(record.Layers[i], Element("Layers", i)));
    }
    // The base layer always counts in full.
    m_Controller->m_Layers.front().DefaultWeight = 1.0f;
    // Hands over the builder's own reference and leaves m_Controller empty; from here on the
    // caller sees the controller as const.
    return std::move(m_Controller);
}

// A refused record takes no index, so a parameter's index can differ from its place in the file:
// if record 1 is refused, record 2 becomes parameter 1. Messages keep the file's numbering.
void AnimatorControllerBuilder::BuildParameters(const std::vector<AnimatorParameterRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AnimatorParameterRecord& record = records[i];
        const std::string path = Element("Parameters", i);
        if (record.Name.empty()) {
            Error(Field(path, "Name"), "the name is empty");
            continue;
        }
        if (m_Controller->FindParameter(record.Name) >= 0) {
            Error(Field(path, "Name"), "there is already a parameter named '{}'", record.Name);
            continue;
        }
        AnimatorParameter parameter;
        parameter.Name = record.Name;
        parameter.Type = record.Type;
        const float value = record.Default.Value;
        switch (record.Type) {
            case AnimatorParameterType::Float: parameter.DefaultFloat = value; break;
            case AnimatorParameterType::Int:
                // A value such as 2.5 is reported, but the parameter is still added with its
                // default of 0, so conditions that name it still resolve.
                if (std::trunc(value) != value) {
                    Error(Field(path, "Default"), "an Int parameter needs a whole number, not {}", value);
                } else {
                    parameter.DefaultInt = static_cast<int>(value);
                }
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: parameter.DefaultBool = value != 0.0f; break;
        }
        m_Controller->m_Parameters.push_back(std::move(parameter));
    }
}

// Fills m_Clips, where ResolveClip later finds clips by name. Of two clips with the same name the
// first stays; the second is not built, so its bones are not registered either.
void AnimatorControllerBuilder::BuildClips(const std::vector<AnimationClipRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AnimationClipRecord& record = records[i];
        const std::string path = Element("Clips", i);
        if (record.Name.empty()) {
            Error(Field(path, "Name"), "the name is empty");
            continue;
        }
        const bool taken = std::any_of(m_Clips.begin(), m_Clips.end(),
                                       [&](const ClipEntry& entry) { return entry.first == record.Name; });
        if (taken) {
            Error(Field(path, "Name"), "there is already a clip named '{}'", record.Name);
            continue;
        }
        m_Clips.emplace_back(record.Name, BuildClip(record, record.Name, path));
    }
}

// Serves both the clips of the shared list and those written inline in a state. A bad bone or key
// is left out and the clip is still returned, so the result is not null.
std::shared_ptr<const AnimationClip> AnimatorControllerBuilder::BuildClip(const AnimationClipRecord& record,
                                                                          const std::string& name,
                                                                          const std::string& path) {
    std::vector<BoneCurve> curves;
    float lastKey = 0.0f;
    for (std::size_t b = 0; b < record.Bones.size(); ++b) {
        const BoneCurveRecord& bone = record.Bones[b];
        const std::string bonePath = Element(Field(path, "Bones"), b);
        if (bone.Bone.empty()) {
            Error(Field(bonePath, "Bone"), "the bone name is empty");
            continue;
        }
        // Equal names get equal indexes, so comparing indexes below is enough to find a bone that
        // is keyed twice.
        const int index = BoneIndex(bone.Bone);
        if (std::any_of(curves.begin(), curves.end(), [&](const BoneCurve& c) { return c.Bone() == index; })) {
            Error(Field(bonePath, "Bone"), "the bone '{}' is keyed twice in this clip", bone.Bone);
            continue;
        }
        std::vector<RotationKey> keys;
        for (std::size_t k = 0; k < bone.Keys.size(); ++k) {
            const RotationKeyRecord& key = bone.Keys[k];
            if (key.Time < 0.0f) {
                Error(Field(Element(Field(bonePath, "Keys"), k), "Time"), "the time is below 0");
                continue;
            }
            // The keys may come in any order, since BoneCurve sorts them only later, so the
            // maximum is tracked instead of taking the last one.
            lastKey = std::max(lastKey, key.Time);
            keys.push_back({key.Time, math::Euler(key.Euler)});
        }
        // A bone whose keys were all refused still gets a curve, which evaluates to the identity
        // rotation.
        curves.emplace_back(index, std::move(keys));
    }
    float length = record.Length;
    if (length < 0.0f) {
        Error(Field(path, "Length"), "the length is below 0");
        length = 0.0f;
    }
    // A length of 0 means "up to the last key": keys at 0, 0.5 and 1.2 give 1.2 s. A negative
    // length, set to 0 above, ends up here too. Without keys the length stays 0.
    if (length == 0.0f) length = lastKey;
    // Needs the final length, as normalised times are multiplied by it and late events are moved
    // back to it.
    std::vector<AnimationEvent> events = BuildEvents(record.Events, length, Field(path, "Events"));
    return std::make_shared<const AnimationClip>(name, length, std::move(curves), std::move(events));
}

// Shared by clips and states; `length` is the clip's length in both cases. A negative time counts
// as not given, and exactly one of the two times must be given. The events come back in file
// order; BuildState does the sorting.
std::vector<AnimationEvent> AnimatorControllerBuilder::BuildEvents(const std::vector<AnimationEventRecord>& records,
                                                                   float length, const std::string& path) {
    std::vector<AnimationEvent> events;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AnimationEventRecord& record = records[i];
        const std::string eventPath = Element(path, i);
        const bool seconds = record.Time >= 0.0f;
        const bool normalised = record.NormalizedTime >= 0.0f;
        if (seconds && normalised) {
            Error(eventPath, "give either Time or NormalizedTime, not both");
            continue;
        }
        if (!seconds && !normalised) {
            Error(eventPath, "the event needs a Time or a NormalizedTime of 0 or more");
            continue;
        }
        // With a length of 2 s, a NormalizedTime of 0.5 becomes 1 s and one of 1.5 becomes 3 s,
        // which is then moved back to 2 s.
        float time = seconds ? record.Time : record.NormalizedTime * length;
        // The clock of a one-shot state stops at the length, so an event left beyond it would not
        // be reached.
        if (time > length) {
            Warning(eventPath, "the event at {} s is past the clip's end ({} s) and fires at the end", time, length);
            time = length;
        }
        events.push_back({time, record.Function, record.Int, record.Float, record.String});
    }
    return events;
}

// Works in passes: create the named states, fill them, add the transitions, then pick the default
// state. The error paths use the record's index and the layer uses its own, which drift apart once
// a state is refused.
AnimatorLayer AnimatorControllerBuilder::BuildLayer(const AnimatorLayerRecord& record, const std::string& path) {
    AnimatorLayer layer;
    layer.Name = record.Name;
    layer.DefaultWeight = record.Weight;
    if (record.Weight < 0.0f || record.Weight > 1.0f) {
        Warning(Field(path, "Weight"), "the weight {} is outside 0 to 1 and is clamped", record.Weight);
        layer.DefaultWeight = std::clamp(record.Weight, 0.0f, 1.0f);
    }
    // Names first, so that transitions can point at any state of the layer.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < record.States.size(); ++i) {
        const std::string& name = record.States[i].Name;
        const std::string namePath = Field(Element(Field(path, "States"), i), "Name");
        if (name.empty()) {
            Error(namePath, "the name is empty");
            continue;
        }
        if (layer.FindState(name) >= 0) {
            Error(namePath, "there is already a state named '{}'", name);
            continue;
        }
        layer.States.emplace_back().Name = name;
        kept.push_back(i);
    }
    // BuildState gets a reference into layer.States, so the vector must not grow during this loop;
    // all states were added above.
    for (std::size_t s = 0; s < kept.size(); ++s) {
        BuildState(record.States[kept[s]], layer.States[s], Element(Field(path, "States"), kept[s]));
    }
    // A refused transition is dropped alone; the others keep their order from the file.
    for (std::size_t s = 0; s < kept.size(); ++s) {
        const auto& transitions = record.States[kept[s]].Transitions;
        const std::string transitionsPath = Field(Element(Field(path, "States"), kept[s]), "Transitions");
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            AnimatorTransition transition;
            if (BuildTransition(transitions[t], layer, transition, Element(transitionsPath, t))) {
                layer.States[s].Transitions.push_back(std::move(transition));
            }
        }
    }
    for (std::size_t t = 0; t < record.AnyStateTransitions.size(); ++t) {
        AnimatorTransition transition;
        if (BuildTransition(record.AnyStateTransitions[t], layer, transition,
                            Element(Field(path, "AnyStateTransitions"), t))) {
            layer.AnyStateTransitions.push_back(std::move(transition));
        }
    }
    // Leaves DefaultState at -1, the value that marks a layer without states.
    if (layer.States.empty()) {
        Warning(Field(path, "States"), "the layer has no states and animates nothing");
        return layer;
    }
    layer.DefaultState = 0;
    if (!record.DefaultState.empty()) {
        const int found = layer.FindState(record.DefaultState);
        if (found < 0) {
            Error(Field(path, "DefaultState"), "there is no state named '{}'; the first state is used",
                  record.DefaultState);
        } else {
            layer.DefaultState = found;
        }
    }
    return layer;
}

// The clip is resolved first, because the state's length and its inherited events come from it. A
// bad speed parameter is reported and leaves SpeedParameter at -1, so Speed applies alone.
void AnimatorControllerBuilder::BuildState(const AnimatorStateRecord& record, AnimatorState& state,
                                           const std::string& path) {
    state.Clip = ResolveClip(record, path);
    state.Speed = record.Speed;
    state.Loop = record.Loop;
    if (!record.SpeedParameter.empty()) {
        const int parameter = m_Controller->FindParameter(record.SpeedParameter);
        if (parameter < 0) {
            Error(Field(path, "SpeedParameter"), "there is no parameter named '{}'", record.SpeedParameter);
        } else if (m_Controller->m_Parameters[parameter].Type != AnimatorParameterType::Float) {
            Error(Field(path, "SpeedParameter"), "'{}' is a {} parameter; a speed parameter must be a Float",
                  record.SpeedParameter, ToString(m_Controller->m_Parameters[parameter].Type));
        } else {
            state.SpeedParameter = parameter;
        }
    }
    // The state gets its own copy, so adding and sorting events here does not touch a clip that
    // other states share.
    if (state.Clip) state.Events = state.Clip->Events();
    // Without a clip the length is 0, so the state's own events all end up at time 0.
    for (AnimationEvent& event : BuildEvents(record.Events, state.Length(), Field(path, "Events"))) {
        state.Events.push_back(std::move(event));
    }
    // AnimatorLayerPlayback::Advance stops at the first event past its time, so an unsorted list
    // would lose events. The stable sort puts the clip's events before the state's own at equal
    // times.
    std::stable_sort(state.Events.begin(), state.Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

// An inline clip wins over a name. It is not added to m_Clips, so no other state can refer to it.
// Null means the state plays no clip, which is reported only if a name was given and not found.
std::shared_ptr<const AnimationClip> AnimatorControllerBuilder::ResolveClip(const AnimatorStateRecord& record,
                                                                            const std::string& path) {
    const std::string clipPath = Field(path, "Clip");
    if (record.Clip.Inline) {
        AnimationClipRecord clip;
        JsonReader reader(Where(clipPath));
        reader.Read(*record.Clip.Inline, clip);
        // An unnamed inline clip takes the name of its state.
        return BuildClip(clip, clip.Name.empty() ? record.Name : clip.Name, clipPath);
    }
    if (record.Clip.Name.empty()) return nullptr;
    for (const ClipEntry& entry : m_Clips) {
        if (entry.first == record.Clip.Name) return entry.second;
    }
    Error(clipPath, "there is no clip named '{}'", record.Clip.Name);
    return nullptr;
}

// Returns false once something is wrong, and the caller then discards the half-filled
// `transition`. The layer's states must already have their names, or valid targets would be
// refused.
bool AnimatorControllerBuilder::BuildTransition(const AnimatorTransitionRecord& record, const AnimatorLayer& layer,
                                                AnimatorTransition& transition, const std::string& path) {
    transition.TargetState = layer.FindState(record.To);
    if (transition.TargetState < 0) {
        Error(Field(path, "To"), "there is no state named '{}'", record.To);
        return false;
    }
    for (std::size_t i = 0; i < record.Conditions.size(); ++i) {
        AnimatorCondition condition;
        // One bad condition drops the whole transition: all conditions must hold, so leaving one
        // out would let it fire more often than the file says.
        if (!BuildCondition(record.Conditions[i], condition, Element(Field(path, "Conditions"), i))) return false;
        transition.Conditions.push_back(condition);
    }
    if (transition.Conditions.empty() && !record.HasExitTime) {
        // It would fire again in every frame.
        Error(path, "a transition needs a condition or an exit time");
        return false;
    }
    transition.HasExitTime = record.HasExitTime;
    transition.ExitTime = record.ExitTime;
    transition.CanTransitionToSelf = record.CanTransitionToSelf;
    return true;
}

// Stores the parameter's index instead of its name. That index stays valid because parameters are
// only appended, and all of them were added before the layers.
bool AnimatorControllerBuilder::BuildCondition(const AnimatorConditionRecord& record, AnimatorCondition& condition,
                                               const std::string& path) {
    condition.Parameter = m_Controller->FindParameter(record.Parameter);
    if (condition.Parameter < 0) {
        Error(Field(path, "Parameter"), "there is no parameter named '{}'", record.Parameter);
        return false;
    }
    const AnimatorParameterType type = m_Controller->m_Parameters[condition.Parameter].Type;
    if (!ModeFits(record.Mode, type)) {
        Error(Field(path, "Mode"), "the mode {} does not apply to the {} parameter '{}'", ToString(record.Mode),
              ToString(type), record.Parameter);
        return false;
    }
    condition.Mode = record.Mode;
    condition.Threshold = record.Threshold.Value;
    return true;
}

// Finds or adds a name in the list that all clips of the controller share, so a bone has the same
// index in every clip. Names are only appended, which keeps earlier indexes valid: "Hips" gets 0,
// "Spine" gets 1, and "Hips" again gives 0.
int AnimatorControllerBuilder::BoneIndex(const std::string& name) {
    auto& names = m_Controller->m_BoneNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size() - 1);
}

}  // namespace engine
