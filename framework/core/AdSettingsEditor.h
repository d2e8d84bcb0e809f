#pragma once

namespace CopperleafSDK {

// The advertising settings; they arrive with the ads manager. Until then the group binds as an
// empty object.
class AdSettingsEditor {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
