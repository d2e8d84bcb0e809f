#pragma once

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
};

}  // namespace CopperleafSDK
