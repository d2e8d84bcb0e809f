/*
 * Produces random numbers from four 32-bit words kept in the current EngineContext. InitState
 * spreads one seed over them, NextUInt steps them, and Value and both Range functions build on
 * NextUInt. Each draw moves the shared state, so adding or reordering draws changes what later
 * callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

RandomState& Current() { return EngineContext::Current().Random; }

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    RandomState& state = Current();
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x);
    std::uint64_t b = SplitMix(x);
    state.S[0] = static_cast<std::uint32_t>(a);
    state.S[1] = static_cast<std::uint32_t>(a >> 32);
    state.S[2] = static_cast<std::uint32_t>(b);
    state.S[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would stay zero for ever, since the step only xors, shifts and rotates.
    if ((state.S[0] | state.S[1] | state.S[2] | state.S[3]) == 0) state.S[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t* s = Current().S;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 reaches both 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits because max - min can overflow an int. The draw is then scaled to the
    // span: for Range(0, 10), 0x80000000 gives 5 and the largest draw gives 9.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

}  // namespace engine
