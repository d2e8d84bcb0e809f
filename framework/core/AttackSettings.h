#pragma once

namespace CopperleafSDK {

// A fighter's punch: damage, knock-down, push, reach and charging, and the muscle it costs.
struct AttackSettings {
    float PunchBaseDamage = 50;
    float BaseKnockdownTime = 1;  // seconds
    float PushBackStrength = 15;
    int StartHealth = 0;
    float PunchAngle = 30;  // degrees
    int LockRaycastStep = 5;
    int PunchChargeLevels = 4;
    float PunchRange = 3;
    float PunchChargeSpeed = 0.6f;
    float HandScaleUpStep = 0.1f;
    float BonusSizeMultiplierValue = 0.25f;
    bool ReduceMuscleOnPunch = true;
    float ReduceAmount = 0.25f;
    bool ReduceMuscleOnPunched = true;

    template <class V>
    void Visit(V& v) {
        v("PunchBaseDamage", PunchBaseDamage);
        v("BaseKnockdownTime", BaseKnockdownTime);
        v("PushBackStrength", PushBackStrength);
        v("StartHealth", StartHealth);
        v("PunchAngle", PunchAngle);
        v("LockRaycastStep", LockRaycastStep);
        v("PunchChargeLevels", PunchChargeLevels);
        v("PunchRange", PunchRange);
        v("PunchChargeSpeed", PunchChargeSpeed);
        v("HandScaleUpStep", HandScaleUpStep);
        v("BonusSizeMultiplierValue", BonusSizeMultiplierValue);
        v("ReduceMuscleOnPunch", ReduceMuscleOnPunch);
        v("ReduceAmount", ReduceAmount);
        v("ReduceMuscleOnPunched", ReduceMuscleOnPunched);
    }
};

}  // namespace CopperleafSDK
