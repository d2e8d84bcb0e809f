#pragma once

namespace engine {

// The frame clock behind `Time`, kept in the engine context.
struct ClockState {
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    double GameTime = 0.0;
    double UnscaledTime = 0.0;
    double FixedTime = 0.0;
    float FixedDeltaTime = kDefaultFixedDeltaTime;
    float TimeScale = 1.0f;
    int FrameCount = 0;
    int TargetFrameRate = -1;
    bool InFixedStep = false;
};

}  // namespace engine
