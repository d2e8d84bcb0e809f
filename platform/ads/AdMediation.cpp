/*
 * Finds or creates a scene's ad SDK, using one factory shared by all scenes.
 */
#include "platform/ads/AdMediation.h"

#include "engine/core/Scene.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <memory>

namespace platform {
namespace {

AdMediation::Factory& InstalledFactory() {
    // Built on first use, so a factory can be set even during static initialisation.
    static AdMediation::Factory factory;
    return factory;
}

std::unique_ptr<AdMediation> Make() {
    // Calling an empty std::function would throw.
    if (InstalledFactory()) {
        // A factory that returns null falls through to the simulated network.
        if (std::unique_ptr<AdMediation> made = InstalledFactory()()) return made;
    }
    return std::make_unique<SimulatedAdNetwork>();
}

}  // namespace

AdMediation& AdMediation::Of(engine::Scene& scene) {
    if (AdMediation* sdk = scene.FindOwnedSystem<AdMediation>()) return *sdk;
    return static_cast<AdMediation&>(scene.AdoptSystem(Make()));
}

void AdMediation::Release(engine::Scene& scene) {
    if (AdMediation* sdk = scene.FindOwnedSystem<AdMediation>()) scene.DropSystem(sdk);
}

void AdMediation::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

}  // namespace platform
