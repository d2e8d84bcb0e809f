#pragma once

#include "framework/core/MenuVariablesEditorBase.h"

namespace CopperleafSDK {

class MenuVariablesEditor : public MenuVariablesEditorBase {
public:
    float TimeToShowNoThanks = 1;  // seconds before the completed screen offers "no thanks"

    template <class V>
    void Visit(V& v) {
        MenuVariablesEditorBase::Visit(v);
        v("TimeToShowNoThanks", TimeToShowNoThanks);
    }
};

}  // namespace CopperleafSDK
