#pragma once

#include <cstdint>

namespace engine {

// The one source of randomness of a run: everything random draws from here, so a seed fixes a run.
// xoshiro128** with our own mapping to ranges, so results do not depend on the standard library.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform integer in [min, max): max excluded; min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [0, 1], both ends included.
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
