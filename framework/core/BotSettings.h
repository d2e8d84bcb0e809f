#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

namespace CopperleafSDK {

// How long a bot wanders and hunts, and when it swings.
struct BotSettings {
    float WonderTime = 5;
    float HuntTime = 5;
    float ShootCooldown = 2;
    float ShootDistance = 5;

    template <class V>
    void Visit(V& v) {
        v("WonderTime", WonderTime);
        v("HuntTime", HuntTime);
        v("ShootCooldown", ShootCooldown);
        v("ShootDistance", ShootDistance);
    }

    // Outside these the game breaks (a loop that never ends, a body flung out of the world).
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("WonderTime", WonderTime, 0.0f, 3600.0f);
        range.Check("HuntTime", HuntTime, 0.0f, 3600.0f);
        range.Check("ShootCooldown", ShootCooldown, 0.0f, 3600.0f);
        range.Check("ShootDistance", ShootDistance, 0.0f, 1000.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
