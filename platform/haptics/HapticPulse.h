#pragma once

namespace platform {

// One buzz of a pattern: a motor strength held for a time, then a rest before the next buzz.
struct HapticPulse {
    float Strength = 0.0f;  // 0..1
    float Seconds = 0.0f;   // real time
    float PauseAfter = 0.0f;
};

}  // namespace platform
