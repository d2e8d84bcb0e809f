#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/Json.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Turns a controller file into an AnimatorController: binds the JSON, resolves the names of
// clips, states and parameters, and reports every problem as "<file>: <field path>: <what>".
// A piece that cannot be used (a transition to no state, an event without a time) is left out.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string source);

    // None when there is no layer to play.
    std::shared_ptr<const AnimatorController> Build(const Json& json);

private:
    using ClipEntry = std::pair<std::string, std::shared_ptr<const AnimationClip>>;

    void BuildParameters(const std::vector<AnimatorParameterRecord>& records);
    void BuildClips(const std::vector<AnimationClipRecord>& records);
    std::shared_ptr<const AnimationClip> BuildClip(const AnimationClipRecord& record, const std::string& name,
                                                   const std::string& path);
    std::vector<AnimationEvent> BuildEvents(const std::vector<AnimationEventRecord>& records, float length,
                                            const std::string& path);
    AnimatorLayer BuildLayer(const AnimatorLayerRecord& record, const std::string& path);
    void BuildState(const AnimatorStateRecord& record, AnimatorState& state, const std::string& path);
    std::shared_ptr<const AnimationClip> ResolveClip(const AnimatorStateRecord& record, const std::string& path);
    bool BuildTransition(const AnimatorTransitionRecord& record, const AnimatorLayer& layer,
                         AnimatorTransition& transition, const std::string& path);
    bool BuildCondition(const AnimatorConditionRecord& record, AnimatorCondition& condition, const std::string& path);
    int BoneIndex(const std::string& name);

    std::string Where(const std::string& path) const;
    template <typename... Args>
    void Error(const std::string& path, fmt::format_string<Args...> format, Args&&... args);
    template <typename... Args>
    void Warning(const std::string& path, fmt::format_string<Args...> format, Args&&... args);

    std::string m_Source;
    std::shared_ptr<AnimatorController> m_Controller;
    std::vector<ClipEntry> m_Clips;
};

}  // namespace engine
