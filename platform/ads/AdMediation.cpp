#include "platform/ads/AdMediation.h"

#include "engine/core/Scene.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct SceneSdk {
    const engine::Scene* Scene;
    std::unique_ptr<AdMediation> Sdk;
};

// A scene cannot own its systems, so the SDKs live here, one per scene. A scene that has gone
// leaves its entry behind; a later scene at the same address is told apart by its systems, which
// do not list the old SDK. An SDK never touches its scene, so a stale one is safe to keep.
std::vector<SceneSdk>& Sdks() {
    static std::vector<SceneSdk> sdks;
    return sdks;
}

AdMediation::Factory& InstalledFactory() {
    static AdMediation::Factory factory;
    return factory;
}

bool Lists(const engine::Scene& scene, const AdMediation* sdk) {
    const auto& systems = scene.Systems();
    return std::find(systems.begin(), systems.end(), sdk) != systems.end();
}

std::unique_ptr<AdMediation> Make() {
    if (InstalledFactory()) {
        if (std::unique_ptr<AdMediation> made = InstalledFactory()()) return made;
    }
    return std::make_unique<SimulatedAdNetwork>();
}

}  // namespace

AdMediation& AdMediation::Of(engine::Scene& scene) {
    auto& sdks = Sdks();
    for (auto it = sdks.begin(); it != sdks.end(); ++it) {
        if (it->Scene != &scene) continue;
        if (Lists(scene, it->Sdk.get())) return *it->Sdk;
        sdks.erase(it);
        break;
    }
    sdks.push_back({&scene, Make()});
    scene.AddSystem(sdks.back().Sdk.get());
    return *sdks.back().Sdk;
}

void AdMediation::Release(engine::Scene& scene) {
    auto& sdks = Sdks();
    const auto it = std::find_if(sdks.begin(), sdks.end(), [&](const SceneSdk& s) { return s.Scene == &scene; });
    if (it == sdks.end()) return;
    scene.RemoveSystem(it->Sdk.get());
    sdks.erase(it);
}

void AdMediation::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

}  // namespace platform
