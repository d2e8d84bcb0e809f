/*
 * Mirrors the controller file as plain records in which links between pieces are still names. Each
 * record's Visit hands a visitor its fields together with their JSON keys, so a key is spelled in
 * one place and a new field has to be added there as well. Values that may be written in two
 * forms, a number or a bool and a clip name or a clip object, get a JsonBinding of their own.
 * AnimatorControllerRecord is the root from which the others are reached.
 */
#pragma once

#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/assets/Json.h"
#include "engine/assets/JsonBinding.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// The controller file as written, field by field, before names are resolved. The builder turns
// it into an AnimatorController.
namespace engine {

// A parameter default or a condition threshold: a number, or true / false for a bool.
struct AnimatorNumber {
    float Value = 0.0f;
};

template <>
struct JsonBinding<AnimatorNumber> {
    static constexpr const char* Expected = "a number or true or false";
    // True becomes 1 and false 0, which fits the nonzero test that Animator applies to a bool's
    // threshold. Any other kind of JSON gives false and leaves the value untouched.
    static bool Read(const Json& json, AnimatorNumber& value) {
        if (json.is_boolean()) {
            value.Value = json.get<bool>() ? 1.0f : 0.0f;
        } else if (json.is_number()) {
            value.Value = json.get<float>();
        } else {
            return false;
        }
        return true;
    }
    // The original form is not kept: a default read as true is written as 1.
    static Json Write(const AnimatorNumber& value) { return value.Value; }
};

// A state's clip: the name of one under "Clips", or the clip itself written in place.
struct AnimatorClipSource {
    std::string Name;
    std::optional<Json> Inline;
};

template <>
struct JsonBinding<AnimatorClipSource> {
    static constexpr const char* Expected = "a clip name or a clip object";
    // Each branch clears the other form, so reading into a used value never leaves both a name and
    // an inline clip.
    static bool Read(const Json& json, AnimatorClipSource& value) {
        if (json.is_string()) {
            value.Name = json.get<std::string>();
            value.Inline.reset();
        } else if (json.is_object()) {
            value.Name.clear();
            // Kept as raw JSON; its fields are not looked at here.
            value.Inline = json;
        } else {
            return false;
        }
        return true;
    }
    // An inline clip wins over the name.
    static Json Write(const AnimatorClipSource& value) { return value.Inline ? *value.Inline : Json(value.Name); }
};

struct AnimatorParameterRecord {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    AnimatorNumber Default;

    // The fields are passed as non-const references, so a visitor can fill them as well as read
    // them.
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Type", Type);
        v("Default", Default);
    }
};

struct RotationKeyRecord {
    float Time = 0.0f;
    Vector3 Euler{0.0f};  // degrees

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("Euler", Euler);
    }
};

struct BoneCurveRecord {
    std::string Bone;
    std::vector<RotationKeyRecord> Keys;

    template <class V>
    void Visit(V& v) {
        v("Bone", Bone);
        v("Keys", Keys);
    }
};

// Exactly one of the two times is given; -1 marks the one left out.
struct AnimationEventRecord {
    // Zero cannot mark a missing time, because it is a valid one: the clip's start.
    float Time = -1.0f;
    float NormalizedTime = -1.0f;
    std::string Function;
    int Int = 0;
    float Float = 0.0f;
    std::string String;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("NormalizedTime", NormalizedTime);
        v("Function", Function);
        v("Int", Int);
        v("Float", Float);
        v("String", String);
    }
};

struct AnimationClipRecord {
    std::string Name;
    float Length = 0.0f;  // 0: up to the last key
    std::vector<BoneCurveRecord> Bones;
    std::vector<AnimationEventRecord> Events;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Length", Length);
        v("Bones", Bones);
        v("Events", Events);
    }
};

// Names its parameter, where AnimatorCondition holds an index. The threshold has no effect with If
// and IfNot.
struct AnimatorConditionRecord {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    AnimatorNumber Threshold;

    template <class V>
    void Visit(V& v) {
        v("Parameter", Parameter);
        v("Mode", Mode);
        v("Threshold", Threshold);
    }
};

struct AnimatorTransitionRecord {
    std::string To;
    std::vector<AnimatorConditionRecord> Conditions;
    bool HasExitTime = false;
    // Counts only when HasExitTime is set; Animator does not look at it otherwise.
    float ExitTime = 1.0f;
    // Matters only for transitions from any state: Animator does not test it on a state's own,
    // which may lead back to the same state.
    bool CanTransitionToSelf = false;

    template <class V>
    void Visit(V& v) {
        v("To", To);
        v("Conditions", Conditions);
        v("HasExitTime", HasExitTime);
        v("ExitTime", ExitTime);
        v("CanTransitionToSelf", CanTransitionToSelf);
    }
};

struct AnimatorStateRecord {
    std::string Name;
    AnimatorClipSource Clip;
    float Speed = 1.0f;
    // Names a parameter whose float value multiplies Speed while the state plays.
    std::string SpeedParameter;
    bool Loop = false;
    std::vector<AnimationEventRecord> Events;
    std::vector<AnimatorTransitionRecord> Transitions;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Clip", Clip);
        v("Speed", Speed);
        v("SpeedParameter", SpeedParameter);
        v("Loop", Loop);
        v("Events", Events);
        v("Transitions", Transitions);
    }
};

struct AnimatorLayerRecord {
    std::string Name;
    float Weight = 1.0f;
    std::string DefaultState;  // empty: the first state
    std::vector<AnimatorStateRecord> States;
    // Same record as a state's own transitions, but tried from whichever state the layer is in,
    // and before that state's own.
    std::vector<AnimatorTransitionRecord> AnyStateTransitions;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Weight", Weight);
        v("DefaultState", DefaultState);
        v("States", States);
        v("AnyStateTransitions", AnyStateTransitions);
    }
};

// Parameters and clips stand beside the layers, not inside them, so states of different layers can
// refer to the same ones by name.
struct AnimatorControllerRecord {
    std::vector<AnimatorParameterRecord> Parameters;
    std::vector<AnimationClipRecord> Clips;
    std::vector<AnimatorLayerRecord> Layers;

    template <class V>
    void Visit(V& v) {
        v("Parameters", Parameters);
        v("Clips", Clips);
        v("Layers", Layers);
    }
};

}  // namespace engine
