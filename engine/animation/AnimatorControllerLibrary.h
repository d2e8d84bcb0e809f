#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>

namespace engine {

// The loaded controllers by asset path, so that every fighter built from one template shares one
// controller and a broken file is reported once, not once per fighter. A reload of assets
// forgets them.
class AnimatorControllerLibrary {
public:
    // Loads assets/<assetPath> on first use; none (remembered too) when it cannot be loaded.
    static std::shared_ptr<const AnimatorController> Get(const std::string& assetPath);
};

}  // namespace engine
