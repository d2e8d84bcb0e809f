/*
 * Offers the same curves in two ways: by a Type value through Ease, for a curve chosen in data, or
 * by name through a nested class, for one fixed in code. Both give the same result, as the named
 * functions call Ease with their own Type.
 */
#pragma once

namespace CopperleafSDK {

// The framework's table of easing curves on k from 0 to 1, one family per nested class.
class Easing {
public:
    // The values serve as indices into the curve table in Easing.cpp, so the order matters. After
    // Linear each family takes three in a row, In, Out, InOut: Cubic begins at 4, which makes
    // CubicOut 5. An enumerator put in the middle shifts those after it and needs its table entry
    // at the same place.
    enum class Type {
        Linear = 0,
        QuadraticIn,
        QuadraticOut,
        QuadraticInOut,
        CubicIn,
        CubicOut,
        CubicInOut,
        QuarticIn,
        QuarticOut,
        QuarticInOut,
        QuinticIn,
        QuinticOut,
        QuinticInOut,
        SinusoidalIn,
        SinusoidalOut,
        SinusoidalInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        CircularIn,
        CircularOut,
        CircularInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut,
    };

    // Linear, and any value outside the table, return k unchanged.
    static float Ease(Type i_Type, float k);
    // Gives what Ease(Type::Linear, k) gives, without the table.
    static float Linear(float k) { return k; }

    // In is k squared and Out its mirror, 1 - In(1 - k): at 0.5 they give 0.25 and 0.75. InOut
    // runs In over the first half and Out over the second, meeting at 0.5.
    class Quadratic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // The third power, so a slower start than Quadratic: In(0.5) is 0.125.
    class Cubic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Quartic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Quintic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Sinusoidal {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // Base 1024; 0 and 1 map exactly to themselves.
    class Exponential {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // In follows a quarter circle, 1 - sqrt(1 - k * k): 0.6 gives 0.2.
    class Circular {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // Period 0.4, amplitude 1; 0 and 1 map exactly to themselves.
    class Elastic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // Overshoot 1.70158, and 1.70158 x 1.525 for InOut.
    class Back {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Bounce {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
};

}  // namespace CopperleafSDK
