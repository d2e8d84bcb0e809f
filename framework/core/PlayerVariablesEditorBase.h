/*
 * An empty settings base whose Visit accepts a visitor and does nothing.
 */
#pragma once

namespace CopperleafSDK {

class PlayerVariablesEditorBase {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
