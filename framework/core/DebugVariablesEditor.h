/*
 * Adds no debug fields of its own and forwards Visit to the base.
 */
#pragma once

#include "framework/core/DebugVariablesEditorBase.h"

namespace CopperleafSDK {

class DebugVariablesEditor : public DebugVariablesEditorBase {
public:
    template <class V>
    void Visit(V& v) {
        DebugVariablesEditorBase::Visit(v);
    }
};

}  // namespace CopperleafSDK
