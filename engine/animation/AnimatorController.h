#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The loaded controller asset: parameters, layers with their states, clips and transitions, and
// the names of every bone a clip keys. It never changes once built, so every animator that uses
// it shares one; the per-object state lives in `Animator`.
//
// File layout (assets/animation/*.controller.json):
//   { "Parameters": [{"Name", "Type": Float|Int|Bool|Trigger, "Default"}],
//     "Clips": [{"Name", "Length", "Bones": [{"Bone", "Keys": [{"Time", "Euler": [x, y, z]}]}], "Events"}],
//     "Layers": [{"Name", "Weight", "DefaultState", "AnyStateTransitions",
//                 "States": [{"Name", "Clip": name or inline clip, "Speed", "SpeedParameter", "Loop",
//                             "Events": [{"Time" or "NormalizedTime", "Function", "Int", "Float", "String"}],
//                             "Transitions": [{"To", "Conditions": [{"Parameter", "Mode", "Threshold"}],
//                                              "HasExitTime", "ExitTime", "CanTransitionToSelf"}]}]}] }
// A bone is a name found anywhere below the animator's object, or a path of names ("Body/Arm").
class AnimatorController {
public:
    // Reads assets/<assetPath>. Problems are reported naming the file and the field; pieces that
    // cannot be used are left out. None when the file cannot be read or parsed or has no layer.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetPath);
    // The same from text; `source` names it in messages.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text, std::string_view source);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return m_Layers; }
    const std::vector<std::string>& BoneNames() const { return m_BoneNames; }

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;

    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorLayer> m_Layers;
    std::vector<std::string> m_BoneNames;
};

}  // namespace engine
