/*
 * Keeps the attack tuning of one fighter: defaults, a walk over the fields by name, and a range
 * check for use once they are filled. Visit lets a visitor overwrite the members, and
 * OnAfterDeserialize then tests the numeric ones without changing them, giving one pass or fail
 * for the whole set. The two are separate calls, so a value changed after the check stays untested
 * until the check is called again.
 */
#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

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

    // Outside these the game breaks (a loop that never ends, a body flung out of the world).
    bool OnAfterDeserialize(std::string_view i_Where) const {
        // One FieldRange collects the outcome of the checks below. There is no early return, so a
        // bad first value does not keep the later ones from being checked.
        engine::FieldRange range(i_Where);
        range.Check("PunchBaseDamage", PunchBaseDamage, 0.0f, 1e6f);
        range.Check("BaseKnockdownTime", BaseKnockdownTime, 0.0f, 60.0f);
        range.Check("PushBackStrength", PushBackStrength, 0.0f, 1e4f);
        range.Check("StartHealth", StartHealth, 0, 1000000);
        range.Check("PunchAngle", PunchAngle, 0.0f, 360.0f);
        // The lower bound is 1, not 0, since a loop that advances by a zero step would not end.
        range.Check("LockRaycastStep", LockRaycastStep, 1, 64);
        range.Check("PunchChargeLevels", PunchChargeLevels, 1, 100);
        range.Check("PunchRange", PunchRange, 0.0f, 100.0f);
        range.Check("PunchChargeSpeed", PunchChargeSpeed, 0.0f, 100.0f);
        range.Check("HandScaleUpStep", HandScaleUpStep, 0.0f, 10.0f);
        range.Check("BonusSizeMultiplierValue", BonusSizeMultiplierValue, 0.0f, 100.0f);
        // The two ReduceMuscle switches have no check, because either value of a bool is valid.
        range.Check("ReduceAmount", ReduceAmount, 0.0f, 100.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
