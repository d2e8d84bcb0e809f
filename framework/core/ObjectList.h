#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace CopperleafSDK::Extentions {

// One list of scene objects, so that a list can be the value of a dictionary.
class ObjectList {
public:
    std::vector<engine::Ref<engine::GameObject>> List;

    ObjectList() = default;
    explicit ObjectList(std::vector<engine::Ref<engine::GameObject>> i_List);
};

}  // namespace CopperleafSDK::Extentions
