#pragma once

#include "engine/core/Math.h"

namespace CopperleafSDK {

class InputVariablesEditorBase {
public:
    engine::Vector2 DragSensitivity{1, 1};
    float InputThreshold = 0.1f;  // drag below this does not count

    template <class V>
    void Visit(V& v) {
        v("DragSensitivity", DragSensitivity);
        v("InputThreshold", InputThreshold);
    }
};

}  // namespace CopperleafSDK
