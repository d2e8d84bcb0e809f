#pragma once

#include <string>
#include <vector>

namespace CopperleafSDK {

// Compile-time symbols of the editor's builds (editor tooling; nothing reads them at run time).
class DefineSymbolsEditor {
public:
    // The symbols every build gets: the editor inspector package and the haptics library.
    static inline const std::vector<std::string> DefaultDefineSymbols{
        "EDITOR_INSPECTOR", "EDITOR_INSPECTOR_3_0_OR_NEWER", "HAPTICS", "HAPTICS_PATTERNS"};

    bool UseAddressables = true;
    bool UseAdjust = false;
    std::vector<std::string> ExtraDefineSymobls;

    template <class V>
    void Visit(V& v) {
        v("UseAddressables", UseAddressables);
        v("UseAdjust", UseAdjust);
        v("ExtraDefineSymobls", ExtraDefineSymobls);
    }
};

}  // namespace CopperleafSDK
