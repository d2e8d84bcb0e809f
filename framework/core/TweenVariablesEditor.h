/*
 * Adds no settings; Visit goes through the base, where shared tween fields would be visited.
 */
#pragma once

#include "framework/core/TweenVariablesEditorBase.h"

namespace CopperleafSDK {

class TweenVariablesEditor : public TweenVariablesEditorBase {
public:
    template <class V>
    void Visit(V& v) {
        TweenVariablesEditorBase::Visit(v);
    }
};

}  // namespace CopperleafSDK
