/*
 * Finds a camera pose by searching the list in order, so an earlier duplicate wins.
 */
#include "framework/core/CameraPositionsData.h"

namespace CopperleafSDK {

const CopperleafSDK::CameraPositions* CameraPositionsData::GetCameraPosition(eGameState i_State) const {
    for (const auto& position : CameraPositions) {
        // Points into the vector, so the result dangles once the vector reallocates or is
        // destroyed.
        if (position.GameState == i_State) return &position;
    }
    return nullptr;
}

}  // namespace CopperleafSDK
