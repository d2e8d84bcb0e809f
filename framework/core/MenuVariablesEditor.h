/*
 * Adds one delay to the inherited menu settings and checks it against 0 to 60 seconds after
 * loading.
 */
#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

#include "framework/core/MenuVariablesEditorBase.h"

namespace CopperleafSDK {

class MenuVariablesEditor : public MenuVariablesEditorBase {
public:
    float TimeToShowNoThanks = 1;  // seconds before the completed screen offers "no thanks"

    template <class V>
    void Visit(V& v) {
        // This Visit hides the base's, so without this call the inherited fields would not reach
        // the visitor.
        MenuVariablesEditorBase::Visit(v);
        v("TimeToShowNoThanks", TimeToShowNoThanks);
    }

    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("TimeToShowNoThanks", TimeToShowNoThanks, 0.0f, 60.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
