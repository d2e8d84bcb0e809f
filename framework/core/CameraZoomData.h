#pragma once

namespace CopperleafSDK {

// Zoom node depths for the smallest and the largest player (the larger sits farther back).
struct CameraZoomData {
    float ZoomSpeedIn = 2;
    float ZoomSpeedOut = 5;
    float MinZoom = -6.6f;
    float MaxZoom = -10;

    template <class V>
    void Visit(V& v) {
        v("ZoomSpeedIn", ZoomSpeedIn);
        v("ZoomSpeedOut", ZoomSpeedOut);
        v("MinZoom", MinZoom);
        v("MaxZoom", MaxZoom);
    }
};

}  // namespace CopperleafSDK
