#pragma once

namespace CopperleafSDK {

// Editor tooling only: nothing to configure at run time.
class ScreenshotsEditor {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
