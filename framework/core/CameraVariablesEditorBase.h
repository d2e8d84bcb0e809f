/*
 * Gives the camera settings a base whose Visit reports no fields.
 */
#pragma once

namespace CopperleafSDK {

class CameraVariablesEditorBase {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
