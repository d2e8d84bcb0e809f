#pragma once

#include <string>
#include <vector>

namespace CopperleafSDK {

// One pooled kind: its template (or list of templates) by name and how many copies to build.
class PoolConfig {
public:
    bool UseList = false;
    std::string Template;
    std::vector<std::string> TemplateList;
    int InitialQuantity = 0;

    template <class V>
    void Visit(V& v) {
        v("UseList", UseList);
        v("Template", Template);
        v("TemplateList", TemplateList);
        v("InitialQuantity", InitialQuantity);
    }
};

}  // namespace CopperleafSDK
