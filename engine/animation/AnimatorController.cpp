/*
 * Loads a controller from a file or from text and finds its parameters and layers by name. Both
 * ways of loading end in BuildReporting, which gives a finished controller or null.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"

#include <exception>

namespace engine {
namespace {

// A missing document gives null without a message here. A standard exception from the builder is
// reported under the source's name and gives null too, so callers have one result to test.
std::shared_ptr<const AnimatorController> BuildReporting(const std::optional<Json>& json, const std::string& source) {
    if (!json) return nullptr;
    try {
        return AnimatorControllerBuilder(source).Build(*json);
    } catch (const std::exception& error) {
        AssetReport::Error("{}: {}", source, error.what());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    return BuildReporting(AssetDatabase::LoadJson(assetPath), AssetDatabase::DisplayPath(assetPath));
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source) {
    return BuildReporting(AssetDatabase::ParseJson(text, source), std::string(source));
}

// Gives the first match if a name occurs twice, and -1 for none. The animator uses the index for
// its own values too.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        if (m_Layers[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
