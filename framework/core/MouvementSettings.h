#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

namespace CopperleafSDK {

// How fast a fighter moves and turns.
struct MouvementSettings {
    float MouvementSpeed = 5;
    float RotationSpeed = 10;

    template <class V>
    void Visit(V& v) {
        v("MouvementSpeed", MouvementSpeed);
        v("RotationSpeed", RotationSpeed);
    }

    // Outside these the game breaks (a loop that never ends, a body flung out of the world).
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("MouvementSpeed", MouvementSpeed, 0.0f, 1000.0f);
        range.Check("RotationSpeed", RotationSpeed, 0.0f, 10000.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
