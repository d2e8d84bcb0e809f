#pragma once

namespace CopperleafSDK {

// The shop catalogue and its rarity colours; they arrive with the shop. Until then the group
// binds as an empty object.
class ShopVariablesEditor {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
