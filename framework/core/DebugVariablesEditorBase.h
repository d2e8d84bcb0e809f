#pragma once

namespace CopperleafSDK {

class DebugVariablesEditorBase {
public:
    // Diagnostic lines are written only when both the game's switch and the build's developer
    // mode are on.
    bool IsDebugMode() const;

    template <class V>
    void Visit(V& v) {
        v("m_EnableDebug", m_EnableDebug);
    }

protected:
    bool m_EnableDebug = true;
};

}  // namespace CopperleafSDK
