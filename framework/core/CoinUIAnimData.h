#pragma once

namespace CopperleafSDK {

// The coin-fly animation of the HUD. Its fields come with the HUD's coin flight; until then the
// record binds as an empty object.
struct CoinUIAnimData {
    template <class V>
    void Visit(V&) {}
};

}  // namespace CopperleafSDK
