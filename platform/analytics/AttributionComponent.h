#pragma once

#include "engine/core/Component.h"

namespace platform {

// The attribution service's presence in the scene: the service expects one object carrying
// this component, named after it, for as long as it runs.
class AttributionComponent : public engine::Component {
public:
    static constexpr const char* k_ObjectName = "Attribution";
};

}  // namespace platform
