#pragma once

namespace CopperleafSDK {

class BuildSettingsEditor {
public:
    bool IsDeveloperMode = true;  // gates the game's debug lines

    template <class V>
    void Visit(V& v) {
        v("IsDeveloperMode", IsDeveloperMode);
    }
};

}  // namespace CopperleafSDK
