#pragma once

#include "engine/assets/FieldRange.h"

#include <string_view>

#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// The press feedback shared by every button: a squash on press, an elastic punch on release.
struct ButtonJuice {
    float DownDurration = 0.25f;
    float ScaleDown = 0.85f;
    platform::Ease DownEase = platform::Ease::InElastic;
    bool DoVibrateDown = true;
    float UpShakeDurration = 0.25f;
    float UpResetDurration = 0.1f;
    float Strength = 0.5f;
    int Vibro = 2;
    float Elasticity = 0.1f;
    bool DoVibrateUp = false;
    platform::Ease UpEase = platform::Ease::InOutElastic;

    // The keys copy the member spelling, "Durration" included, so correcting a key changes the
    // name under which the visitor handles the value.
    template <class V>
    void Visit(V& v) {
        v("DownDurration", DownDurration);
        v("ScaleDown", ScaleDown);
        v("DownEase", DownEase);
        v("DoVibrateDown", DoVibrateDown);
        v("UpShakeDurration", UpShakeDurration);
        v("UpResetDurration", UpResetDurration);
        v("Strength", Strength);
        v("Vibro", Vibro);
        v("Elasticity", Elasticity);
        v("DoVibrateUp", DoVibrateUp);
        v("UpEase", UpEase);
    }

    // A press waits for its squash and punch; hours of either leave a button stuck.
    bool OnAfterDeserialize(std::string_view i_Where) const {
        engine::FieldRange range(i_Where);
        range.Check("DownDurration", DownDurration, 0.0f, 10.0f);
        range.Check("ScaleDown", ScaleDown, 0.0f, 10.0f);
        range.Check("UpShakeDurration", UpShakeDurration, 0.0f, 10.0f);
        range.Check("UpResetDurration", UpResetDurration, 0.0f, 10.0f);
        range.Check("Strength", Strength, 0.0f, 100.0f);
        range.Check("Vibro", Vibro, 0, 100);
        range.Check("Elasticity", Elasticity, 0.0f, 1.0f);
        return range.Passed();
    }
};

}  // namespace CopperleafSDK
