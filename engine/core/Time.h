#pragma once

namespace engine {

// The frame clock. Game time follows the time scale; unscaled time does not. The frame loop feeds
// it; inside a physics step `DeltaTime` is the step length, as game code expects.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float GameTime();      // scaled seconds since the run began
    static float UnscaledTime();  // real seconds since the run began
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool InFixedStep();

    // The frame loop's side.
    static void Reset();
    static void BeginFrame(float unscaledDelta);
    static bool BeginFixedStepIfDue();  // true when a physics step is due now; consumes it
    static void EndFixedStep();
    static void EndFrame();

    // Every runner steps frames of exactly this much game time.
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
