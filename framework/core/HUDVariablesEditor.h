/*
 * Adds no HUD fields of its own and forwards Visit to the base.
 */
#pragma once

#include "framework/core/HUDVariablesEditorBase.h"

namespace CopperleafSDK {

class HUDVariablesEditor : public HUDVariablesEditorBase {
public:
    template <class V>
    void Visit(V& v) {
        HUDVariablesEditorBase::Visit(v);
    }
};

}  // namespace CopperleafSDK
