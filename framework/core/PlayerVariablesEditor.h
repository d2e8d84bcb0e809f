/*
 * Adds no settings of its own; Visit forwards to the base so inherited fields get visited.
 */
#pragma once

#include "framework/core/PlayerVariablesEditorBase.h"

namespace CopperleafSDK {

class PlayerVariablesEditor : public PlayerVariablesEditorBase {
public:
    template <class V>
    void Visit(V& v) {
        PlayerVariablesEditorBase::Visit(v);
    }
};

}  // namespace CopperleafSDK
