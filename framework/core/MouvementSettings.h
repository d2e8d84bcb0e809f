#pragma once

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
};

}  // namespace CopperleafSDK
