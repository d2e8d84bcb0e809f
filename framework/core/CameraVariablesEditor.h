/*
 * Groups the camera's movement, zoom and pose settings, passing each group whole so that the
 * visitor descends into it.
 */
#pragma once

#include "framework/core/CameraMouvementsData.h"
#include "framework/core/CameraPositionsData.h"
#include "framework/core/CameraVariablesEditorBase.h"
#include "framework/core/CameraZoomData.h"

namespace CopperleafSDK {

class CameraVariablesEditor : public CameraVariablesEditorBase {
public:
    CameraMouvementsData CameraMouvements;
    CameraZoomData ZoomData;
    CameraPositionsData CameraPositions;

    template <class V>
    void Visit(V& v) {
        // This Visit hides the base's, so the base must be called by name for fields added there
        // to be visited.
        CameraVariablesEditorBase::Visit(v);
        v("CameraMouvements", CameraMouvements);
        v("ZoomData", ZoomData);
        v("CameraPositions", CameraPositions);
    }
};

}  // namespace CopperleafSDK
