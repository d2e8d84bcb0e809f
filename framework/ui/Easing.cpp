/*
 * Evaluates the framework's easing curves by translating each Easing::Type into the tweening
 * library's curve through an indexed table. The nested family classes are thin wrappers, generated
 * by a macro, that all end in Easing::Ease.
 */
#include "framework/ui/Easing.h"

#include "platform/tween/Easing.h"

#include <array>
#include <cstddef>

namespace CopperleafSDK {

namespace {

using platform::Ease;

// Indexed by Easing::Type: the tweening library already draws every one of these curves.
constexpr std::array kCurves = {
    Ease::Linear,      Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,
    Ease::InOutCubic,  Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,  Ease::OutQuint,
    Ease::InOutQuint,  Ease::InSine,     Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,     Ease::OutCirc,    Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,    Ease::OutBack,    Ease::InOutBack,    Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
// BounceInOut is 30, so the table needs 31 entries. Only the length is checked: two swapped
// entries would still compile, so the order must follow Type by hand.
static_assert(kCurves.size() == static_cast<std::size_t>(Easing::Type::BounceInOut) + 1);

// This table's elastic curves swing slower than the library's usual ones.
constexpr platform::EaseShape kShape{.Period = 0.4f};

}  // namespace

float Easing::Ease(Type i_Type, float k) {
    const auto index = static_cast<std::size_t>(i_Type);
    // A negative value turns into a huge index in the cast, so this one comparison turns away both
    // ends of the range.
    if (i_Type == Type::Linear || index >= kCurves.size()) return k;
    return platform::Evaluate(kCurves[index], k, kShape);
}

// The pasted names require each nested class to be called exactly like its enumerator prefix:
// Cubic defines Easing::Cubic::In, which returns Ease(Type::CubicIn, k). Inside these members Ease
// means the static function of Easing, which hides the library's enum of that name.
#define COPPERLEAF_EASING_FAMILY(Family)                                     \
    float Easing::Family::In(float k) { return Ease(Type::Family##In, k); }   \
    float Easing::Family::Out(float k) { return Ease(Type::Family##Out, k); } \
    float Easing::Family::InOut(float k) { return Ease(Type::Family##InOut, k); }

// A new family needs a line here, a nested class, three enumerators and three table entries.
COPPERLEAF_EASING_FAMILY(Quadratic)
COPPERLEAF_EASING_FAMILY(Cubic)
COPPERLEAF_EASING_FAMILY(Quartic)
COPPERLEAF_EASING_FAMILY(Quintic)
COPPERLEAF_EASING_FAMILY(Sinusoidal)
COPPERLEAF_EASING_FAMILY(Exponential)
COPPERLEAF_EASING_FAMILY(Circular)
COPPERLEAF_EASING_FAMILY(Elastic)
COPPERLEAF_EASING_FAMILY(Back)
COPPERLEAF_EASING_FAMILY(Bounce)

#undef COPPERLEAF_EASING_FAMILY

}  // namespace CopperleafSDK
