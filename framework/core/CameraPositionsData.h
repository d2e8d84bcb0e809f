#pragma once

#include "framework/core/CameraPositions.h"
#include "framework/flow/eGameState.h"

#include <vector>

namespace CopperleafSDK {

// The camera pose of every game state.
struct CameraPositionsData {
    std::vector<CopperleafSDK::CameraPositions> CameraPositions;

    // The first pose for the state, or none.
    const CopperleafSDK::CameraPositions* GetCameraPosition(eGameState i_State) const;

    template <class V>
    void Visit(V& v) {
        v("CameraPositions", CameraPositions);
    }
};

}  // namespace CopperleafSDK
