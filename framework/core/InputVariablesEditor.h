/*
 * Adds the input mode and joystick choice to the drag settings of the base.
 */
#pragma once

#include "framework/core/InputVariablesEditorBase.h"
#include "framework/input/eInputMode.h"

namespace CopperleafSDK {

class InputVariablesEditor : public InputVariablesEditorBase {
public:
    eInputMode InputType = eInputMode::ActionButton;
    bool FixedJoystick = true;

    template <class V>
    void Visit(V& v) {
        // Called by name because this Visit hides the base's; without it the drag settings would
        // be skipped.
        InputVariablesEditorBase::Visit(v);
        v("InputType", InputType);
        v("FixedJoystick", FixedJoystick);
    }
};

}  // namespace CopperleafSDK
