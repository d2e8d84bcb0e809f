#pragma once

namespace engine {

// What a game pad's motors are asked to do now: the window's source plays it on the device.
struct PadRumble {
    float Strength = 0.0f;     // 0..1
    float SecondsLeft = 0.0f;  // real time
    bool IsActive() const { return Strength > 0.0f && SecondsLeft > 0.0f; }
};

}  // namespace engine
