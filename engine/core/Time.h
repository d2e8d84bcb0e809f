#pragma once

#include "engine/core/EngineContext.h"

namespace engine {

// The frame clock. Game time follows the time scale; unscaled time does not. The frame loop feeds
// it; inside a physics step `DeltaTime` is the step length, as game code expects. The readers are
// inline: game code asks the clock dozens of times a frame.
class Time {
public:
    static float DeltaTime() { return C().InFixedStep ? C().FixedDeltaTime : C().DeltaTime; }
    static float UnscaledDeltaTime() { return C().UnscaledDeltaTime; }
    // scaled seconds since the run began
    static float GameTime() { return static_cast<float>(C().InFixedStep ? C().FixedTime : C().GameTime); }
    // real seconds since the run began
    static float UnscaledTime() { return static_cast<float>(C().UnscaledTime); }
    // The frame's game and real seconds, also inside a physics step, at full precision: what a
    // clock of its own measures its spans against.
    static double FrameGameTime() { return C().GameTime; }
    static double FrameUnscaledTime() { return C().UnscaledTime; }
    static float FixedDeltaTime() { return C().FixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime() { return static_cast<float>(C().FixedTime); }
    static float TimeScale() { return C().TimeScale; }
    static void SetTimeScale(float scale);
    static int FrameCount() { return C().FrameCount; }
    static int TargetFrameRate() { return C().TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { C().TargetFrameRate = framesPerSecond; }
    static bool InFixedStep() { return C().InFixedStep; }

    // The frame loop's side.
    static void Reset();
    static void BeginFrame(float unscaledDelta);
    static bool BeginFixedStepIfDue();  // true when a physics step is due now; consumes it
    static void EndFixedStep() { C().InFixedStep = false; }
    static void EndFrame() { ++C().FrameCount; }

    // Every runner steps frames of exactly this much game time.
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;
    static constexpr float kDefaultFixedDeltaTime = ClockState::kDefaultFixedDeltaTime;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    static ClockState& C() { return EngineContext::Current().Clock; }
};

}  // namespace engine
