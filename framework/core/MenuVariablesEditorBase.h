/*
 * Holds no settings; its empty Visit gives derived classes a base call.
 */
#pragma once

namespace CopperleafSDK {

class MenuVariablesEditorBase {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
