/*
 * Caches loaded controllers by asset path in the current engine context, so each path is loaded at
 * most once until the assets are dropped.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include "engine/core/EngineContext.h"

#include <map>

namespace engine {
namespace {

struct LoadedControllers : EngineContext::Part {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> ByPath;
    // Only this map's references go; a controller still held elsewhere lives on through its
    // shared_ptr.
    void DropAssets() override { ByPath.clear(); }
};

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Loaded() {
    return EngineContext::Current().Get<LoadedControllers>().ByPath;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(const std::string& assetPath) {
    auto& loaded = Loaded();
    const auto found = loaded.find(assetPath);
    if (found != loaded.end()) return found->second;
    auto controller = AnimatorController::Load(assetPath);
    // A null result is stored as well, so a later call finds the entry and does not load again.
    loaded.emplace(assetPath, controller);
    return controller;
}

}  // namespace engine
