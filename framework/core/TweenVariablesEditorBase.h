/*
 * An empty settings base that gives the derived Visit something to call.
 */
#pragma once

namespace CopperleafSDK {

class TweenVariablesEditorBase {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
